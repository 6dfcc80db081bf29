/*
 * Keeps a tree of text nodes and shows the expanded part as a scrolling list of rows. TTreeNodes
 * hands out the node slots and, through an arena, the room for texts and child lists. Sorted adds
 * made during an update are only appended, and the list is sorted when its order is next read, so
 * reads of the order go through Ordered, Children or SiblingsOf. Changes to the structure call
 * Invalidate, which drops the cached lists and ends in NodesChanged. Mouse, keyboard, collapsing
 * and deletion change the selection through SelectNode.
 */
#include "platform/vcl/forms/treeview.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <type_traits>

#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/graphics/imagelist.h"

namespace {

[[noreturn]] void NodeIndexError(int i) {
  throw EStringListError("Listenindex überschreitet das Maximum (" + std::to_string(i) + ")");
}

bool SortsByText(TSortType t) { return t == stText || t == stBoth; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// The child lists' room

namespace vcl_detail {

namespace {
constexpr size_t kListBlockBytes = 64 * 1024;
// The size class of a list or text of this many bytes: 0 for up to 16, 1 for up to 32, ...
int ListClass(size_t bytes) {
  // For 40 bytes, 16 and 32 are too small and 64 is enough, so k ends at 2. Zero bytes give class
  // 0.
  int k = 0;
  while ((size_t{16} << k) < bytes) ++k;
  return k;
}
}  // namespace

// Takes a returned piece of the class first, then cuts one from the current block; classes from
// kClasses on go to the heap. The memory is not initialised and carries no size, so the caller has
// to remember the byte count for Give.
void* ChildArena::Take(size_t bytes) {
  const int k = ListClass(bytes);
  if (k >= kClasses) {
    void* p = ::operator new(bytes);
    ++from_heap_;
    return p;
  }
  if (void* p = free_[k]) {
    // A returned piece holds the address of the next one in its own first bytes, so the free list
    // needs no memory of its own.
    free_[k] = *static_cast<void**>(p);
    return p;
  }
  const size_t size = size_t{16} << k;
  // A piece never spans two blocks; the rest of the old block stays unused. With 65520 bytes used,
  // a piece of 32 would end at 65552, past 65536, so it starts the next block. After Reset that
  // block may exist already, which is why moving on and allocating are separate steps.
  if (block_ < blocks_.size() && used_ + size > kListBlockBytes) ++block_, used_ = 0;
  if (block_ == blocks_.size()) {
    blocks_.push_back(std::unique_ptr<char[]>(new char[kListBlockBytes]));
    used_ = 0;
  }
  void* p = blocks_[block_].get() + used_;
  // Sizes are 16 times a power of two, so each offset in a block stays a multiple of 16.
  used_ += size;
  return p;
}

bool ChildArena::InBlocks(size_t bytes) noexcept { return ListClass(bytes) < kClasses; }

// The bytes that Take really sets aside: 64 for a request of 40, and the exact number beyond the
// classes. StoreText records it so that a text can later grow in place.
size_t ChildArena::Room(size_t bytes) noexcept {
  const int k = ListClass(bytes);
  return k >= kClasses ? bytes : size_t{16} << k;
}

// Keeps the blocks but makes each piece cut from them invalid. Room from the heap has to be given
// back before, since nothing here frees it or corrects from_heap_.
void ChildArena::Reset() noexcept {
  for (void*& f : free_) f = nullptr;
  block_ = 0;
  used_ = 0;
}

// The byte count must fall into the same class as the one passed to Take, as it alone decides
// between the heap and a free list. A block piece is not merged with its neighbours; it waits for
// the next Take of its class.
void ChildArena::Give(void* p, size_t bytes) noexcept {
  const int k = ListClass(bytes);
  if (k >= kClasses) {
    ::operator delete(p);
    --from_heap_;
    return;
  }
  *static_cast<void**>(p) = free_[k];
  free_[k] = p;
}

void NodeList::Insert(ChildArena& arena, size_t pos, TTreeNode* n) {
  if (size_ == Capacity()) {
    // The room is kept as a power of two, with 0 standing for no room yet: the first growth gives
    // 4 places, the next 8, then 16.
    const uint8_t log = room_log_ == 0 ? 2 : room_log_ + 1;
    auto* data = static_cast<TTreeNode**>(arena.Take((size_t{1} << log) * sizeof(TTreeNode*)));
    if (size_) std::memcpy(data, data_, size_ * sizeof(TTreeNode*));
    // The old room goes back only after the copy, because Give may write its link over the first
    // pointer.
    if (data_) arena.Give(data_, Capacity() * sizeof(TTreeNode*));
    data_ = data;
    room_log_ = log;
  }
  // The two ranges overlap, so this has to be memmove. The caller keeps pos within 0 to size_.
  if (pos < size_) std::memmove(data_ + pos + 1, data_ + pos, (size_ - pos) * sizeof(TTreeNode*));
  data_[pos] = n;
  ++size_;
}

// The others keep their order: a pending sort gives them the order it would have given them.
void NodeList::Erase(TTreeNode* n) noexcept {
  // A node that is not in the list leaves it as it was. The room is kept for later adds.
  size_ = static_cast<uint32_t>(std::remove(begin(), end(), n) - begin());
  // An empty list has no order left to repair, so the next adds start without either flag.
  if (size_ == 0) sort_pending_ = maybe_unordered_ = false;
}

// With wholeTree set, room from the blocks is just forgotten, because the caller then resets or
// destroys the arena as a whole. Room from the heap is given back either way, since neither of
// those would free it.
void NodeList::Release(ChildArena& arena, bool wholeTree) noexcept {
  const size_t bytes = Capacity() * sizeof(TTreeNode*);
  if (data_ && (!wholeTree || !ChildArena::InBlocks(bytes))) arena.Give(data_, bytes);
  data_ = nullptr;
  size_ = 0;
  room_log_ = 0;
  sort_pending_ = maybe_unordered_ = false;
}

}  // namespace vcl_detail

// ---------------------------------------------------------------------------------------------
// TTreeNode

TTreeNode::TTreeNode(TTreeNodes* AOwner, TTreeNode* AParent) : owner_(AOwner), parent_(AParent) {}

// The children and their list are freed by TTreeNodes::ReleaseSubtree.
TTreeNode::~TTreeNode() = default;

TCustomTreeView* TTreeNode::GetTreeView() const { return owner_->owner_; }

const TTreeNodeList& TTreeNode::Children() const { return TTreeNodes::Ordered(children_); }

// Worked out at the first request and then kept, so nodes appended during an update cost no key
// until a sort needs one. Code that changes the text must renew the key as well, as SetText does.
uint64_t TTreeNode::Key() const {
  if (!key_known_) {
    key_ = AnsiPrimaryPrefix(TextView());
    key_known_ = true;
  }
  return key_;
}

void TTreeNode::SetText(String v) {
  if (v == TextView()) return;
  // A pending sort first: it places the node by the text it had until now.
  owner_->SiblingsOf(parent_);
  owner_->StoreText(this, v);
  key_ = AnsiPrimaryPrefix(v);
  key_known_ = true;
  TCustomTreeView* tv = GetTreeView();
  // Only this node can be out of place among its siblings, so the one list is sorted and the
  // levels below are left alone.
  if (SortsByText(tv->sort_type_)) tv->SortSiblings(owner_->ListOf(parent_), false);
  owner_->Invalidate();
}

int TTreeNode::GetLevel() const {
  int n = 0;
  for (const TTreeNode* p = parent_; p; p = p->parent_) ++n;
  return n;
}

// A node does not store its place, so this searches the sibling list. SiblingsOf carries out a
// pending sort first; otherwise the index could change at the next read.
int TTreeNode::GetIndex() const {
  const auto& v = owner_->SiblingsOf(parent_);
  return static_cast<int>(std::find(v.begin(), v.end(), this) - v.begin());
}

TTreeNode* TTreeNode::GetItem(int i) const {
  if (i < 0 || i >= GetCount()) NodeIndexError(i);
  return Children()[i];
}

// Flat renumbers the nodes if the structure has changed since the last call. The index counts
// depth first through the whole tree, including nodes under collapsed parents.
int TTreeNode::GetAbsoluteIndex() const {
  owner_->Flat();
  return abs_index_;
}

// A value set through HasChildren wins over the real list, so a node can show its button before it
// has children. InsertNode ends this when it adds a child.
bool TTreeNode::GetHasChildren() const { return has_children_set_ ? has_children_ : !children_.empty(); }

void TTreeNode::SetHasChildren(bool v) {
  has_children_set_ = true;
  has_children_ = v;
  GetTreeView()->NodesChanged();
}

void TTreeNode::SetExpanded(bool v) {
  if (v)
    Expand(false);
  else
    Collapse(false);
}

bool TTreeNode::GetSelected() const { return GetTreeView()->selected_ == this; }

void TTreeNode::SetSelected(bool v) {
  TCustomTreeView* tv = GetTreeView();
  // Setting false clears the selection only if this node holds it; another node's selection stays.
  if (v)
    tv->Selected = this;
  else if (tv->selected_ == this)
    tv->Selected = nullptr;
}

void TTreeNode::SetImageIndex(int v) {
  if (v == image_index_) return;
  image_index_ = v;
  GetTreeView()->NodesChanged();
}

void TTreeNode::SetSelectedIndex(int v) {
  if (v == selected_index_) return;
  selected_index_ = v;
  GetTreeView()->NodesChanged();
}

void TTreeNode::SetStateIndex(int v) {
  if (v == state_index_) return;
  state_index_ = v;
  GetTreeView()->NodesChanged();
}

void TTreeNode::SetOverlayIndex(int v) {
  if (v == overlay_index_) return;
  overlay_index_ = v;
  GetTreeView()->NodesChanged();
}

// Visible means that no ancestor is collapsed. A node scrolled out of the window still counts.
bool TTreeNode::GetIsVisible() const {
  for (const TTreeNode* p = parent_; p; p = p->parent_)
    if (!p->expanded_) return false;
  return true;
}

void TTreeNode::Expand(bool Recurse) {
  TCustomTreeView* tv = GetTreeView();
  if (!expanded_ && GetHasChildren()) {
    bool allow = true;
    // The handler may add the children at this point, so the list is tested only afterwards. A
    // node that claims children but still has none stays collapsed, and OnExpanded is not called.
    if (tv->OnExpanding) tv->OnExpanding(tv, this, allow);
    if (allow && !children_.empty()) {
      expanded_ = true;
      owner_->Invalidate();
      if (tv->OnExpanded) tv->OnExpanded(tv, this);
    }
  }
  // The recursion goes on even if this node was already expanded or the handler refused it.
  if (Recurse) {
    const TTreeNodeList& v = Children();
    // A copy, because a handler that adds children can move the list's room and would invalidate
    // the iterators.
    std::vector<TTreeNode*> kids(v.begin(), v.end());
    for (TTreeNode* c : kids) c->Expand(true);
  }
}

void TTreeNode::Collapse(bool Recurse) {
  TCustomTreeView* tv = GetTreeView();
  if (expanded_) {
    bool allow = true;
    if (tv->OnCollapsing) tv->OnCollapsing(tv, this, allow);
    if (allow) {
      expanded_ = false;
      // The row list has to be dropped before the selection moves: SelectNode calls MakeVisible,
      // which looks up this node's row without the nodes just hidden.
      owner_->Invalidate();
      // A hidden selection moves up to the collapsed node.
      if (tv->selected_ && tv->selected_->HasAsParent(this)) tv->SelectNode(this, false);
      if (tv->OnCollapsed) tv->OnCollapsed(tv, this);
    }
  }
  if (Recurse) {
    const TTreeNodeList& v = Children();
    std::vector<TTreeNode*> kids(v.begin(), v.end());
    for (TTreeNode* c : kids) c->Collapse(true);
  }
}

// Expands the ancestors from the top down and then scrolls just far enough. With 5 rows in the
// window, top_row_ 0 and the node in row 7, top_row_ becomes 3, so that rows 3 to 7 show.
void TTreeNode::MakeVisible() {
  std::vector<TTreeNode*> chain;
  for (TTreeNode* p = parent_; p; p = p->parent_) chain.push_back(p);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Expand(false);
  TCustomTreeView* tv = GetTreeView();
  int row = tv->RowOf(this);
  // OnExpanding may have refused an ancestor; the node then has no row and the scroll position
  // stays.
  if (row < 0) return;
  int rows = std::max(1, tv->VisibleCount());
  if (row < tv->top_row_)
    tv->top_row_ = row;
  else if (row >= tv->top_row_ + rows)
    tv->top_row_ = row - rows + 1;
  tv->NodesChanged();
}

void TTreeNode::Delete() { owner_->Delete(this); }

void TTreeNode::DeleteChildren() {
  // The update merges the notifications of the single deletions. Children are taken from the end,
  // and the list is read again for each one because FreeNode changes it.
  owner_->BeginUpdate();
  while (!children_.empty()) owner_->FreeNode(Children().back());
  expanded_ = false;
  owner_->EndUpdate();
}

// Sorts the node's children, not the node among its siblings. SortSiblings leaves the cached lists
// alone, so Invalidate has to follow.
void TTreeNode::AlphaSort(bool Recurse) {
  GetTreeView()->SortSiblings(children_, Recurse);
  owner_->Invalidate();
}

TRect TTreeNode::DisplayRect(bool TextOnly) const {
  TCustomTreeView* tv = GetTreeView();
  int row = tv->RowOf(this);
  // A node under a collapsed parent has no place on the screen and gives an empty rectangle. A
  // node scrolled off still gets one: for row 1 with top_row_ 3, y is minus two row heights.
  if (row < 0) return TRect();
  int y = (row - tv->top_row_) * TCustomTreeView::RowHeight;
  if (!TextOnly) return TRect(0, y, tv->ClientWidth, y + TCustomTreeView::RowHeight);
  int x = tv->TextLeft(this);
  // Paint writes the text 2 pixels to the right of TextLeft, so the extra 4 leave 2 pixels on
  // either side.
  return TRect(x, y, x + tv->TextWidth(String(TextView())) + 4, y + TCustomTreeView::RowHeight);
}

// True for an ancestor at any distance, false for the node itself and for null.
bool TTreeNode::HasAsParent(TTreeNode* Value) const {
  if (!Value) return false;
  for (const TTreeNode* p = parent_; p; p = p->parent_)
    if (p == Value) return true;
  return false;
}

int TTreeNode::IndexOf(TTreeNode* Value) const {
  const TTreeNodeList& v = Children();
  auto it = std::find(v.begin(), v.end(), Value);
  return it == v.end() ? -1 : static_cast<int>(it - v.begin());
}

TTreeNode* TTreeNode::GetFirstChild() const { return children_.empty() ? nullptr : Children().front(); }
TTreeNode* TTreeNode::GetLastChild() const { return children_.empty() ? nullptr : Children().back(); }

TTreeNode* TTreeNode::GetNextSibling() const {
  const auto& v = owner_->SiblingsOf(parent_);
  int i = GetIndex();
  return i + 1 < static_cast<int>(v.size()) ? v[i + 1] : nullptr;
}

TTreeNode* TTreeNode::GetPrevSibling() const {
  const auto& v = owner_->SiblingsOf(parent_);
  int i = GetIndex();
  return i > 0 ? v[i - 1] : nullptr;
}

// A Value that is not a child has index -1 and gives null, as does the last child.
TTreeNode* TTreeNode::GetNextChild(TTreeNode* Value) const {
  int i = IndexOf(Value);
  return i >= 0 && i + 1 < GetCount() ? Children()[i + 1] : nullptr;
}

TTreeNode* TTreeNode::GetPrevChild(TTreeNode* Value) const {
  int i = IndexOf(Value);
  return i > 0 ? Children()[i - 1] : nullptr;
}

// Walks depth first through the whole tree, expanded or not. A node without children leads to the
// next sibling of itself or of the nearest ancestor that has one; null follows the last node.
TTreeNode* TTreeNode::GetNext() const {
  if (!children_.empty()) return Children().front();
  for (const TTreeNode* n = this; n; n = n->parent_)
    if (TTreeNode* s = n->GetNextSibling()) return s;
  return nullptr;
}

// The reverse of GetNext: the last node in the previous sibling's subtree, or the parent for a
// first child. The first top-level node gives null.
TTreeNode* TTreeNode::GetPrev() const {
  TTreeNode* s = GetPrevSibling();
  if (!s) return parent_;
  while (!s->children_.empty()) s = s->Children().back();
  return s;
}

// As GetNext, but it does not enter a collapsed node. It takes for granted that this node itself
// is visible.
TTreeNode* TTreeNode::GetNextVisible() const {
  if (expanded_ && !children_.empty()) return Children().front();
  for (const TTreeNode* n = this; n; n = n->parent_)
    if (TTreeNode* s = n->GetNextSibling()) return s;
  return nullptr;
}

TTreeNode* TTreeNode::GetPrevVisible() const {
  TTreeNode* s = GetPrevSibling();
  if (!s) return parent_;
  while (s->expanded_ && !s->children_.empty()) s = s->Children().back();
  return s;
}

// ---------------------------------------------------------------------------------------------
// TTreeNodes

// A slot holds a node.
struct TTreeNodes::Slot {
  // Raw bytes, so that allocating a block constructs no nodes. While the slot is free, its first
  // bytes hold the address of the next free slot.
  alignas(TTreeNode) unsigned char bytes[sizeof(TTreeNode)];
};

namespace {
constexpr size_t kSlotsPerBlock = 1024;
}

TTreeNodes::TTreeNodes(TCustomTreeView* AOwner) : owner_(AOwner) {}

TTreeNodes::~TTreeNodes() {
  // The nodes own nothing but room from the arena (their destructors do nothing): without room
  // from the heap the blocks go with the arena and the node slots, and no node needs a visit.
  if (!lists_.AllInBlocks())
    for (TTreeNode* n : roots_) ReleaseSubtree(n, true);
  roots_.Release(lists_, true);
}

// Stores the bytes without a terminator; text_len_ holds the length. Room only grows: 20 bytes get
// a room of 32, and later texts of up to 32 bytes are copied in place. The text must not point
// into the node's own room, which may be given back before the copy.
void TTreeNodes::StoreText(TTreeNode* node, std::string_view text) {
  if (text.size() > node->text_room_) {
    if (node->text_) lists_.Give(node->text_, node->text_room_);
    const size_t room = vcl_detail::ChildArena::Room(text.size());
    node->text_ = static_cast<char*>(lists_.Take(room));
    node->text_room_ = static_cast<uint32_t>(room);
  }
  if (!text.empty()) std::memcpy(node->text_, text.data(), text.size());
  node->text_len_ = static_cast<uint32_t>(text.size());
}

// Reuses a freed slot if there is one, otherwise the next slot of the current block. Blocks never
// move, so node pointers stay valid while the tree grows. The node is counted here but not yet in
// a list; InsertNode links it.
TTreeNode* TTreeNodes::MakeNode(TTreeNode* parent, std::string_view text) {
  void* slot = free_;
  if (slot) {
    free_ = *static_cast<void**>(slot);
  } else {
    // After Clear the next block may be there already, so a new one is allocated only when block_
    // has passed the last.
    if (block_ < blocks_.size() && block_used_ == kSlotsPerBlock) ++block_, block_used_ = 0;
    if (block_ == blocks_.size()) blocks_.push_back(std::make_unique<Slot[]>(kSlotsPerBlock));
    slot = &blocks_[block_][block_used_++];
  }
  ++count_;
  TTreeNode* node = new (slot) TTreeNode(this, parent);
  StoreText(node, text);
  return node;
}

// Frees the children before the node and returns how many nodes went, which FreeNode takes off
// count_. It does not unlink the node from its parent's list; that is left to the caller. The
// recursion goes as deep as the subtree.
int TTreeNodes::ReleaseSubtree(TTreeNode* node, bool wholeTree) {
  int n = 1;
  for (TTreeNode* c : node->children_) n += ReleaseSubtree(c, wholeTree);
  static_assert(std::is_standard_layout_v<Slot>, "a node's address is its slot's");
  // Room from the heap goes back always; room from the blocks only for a node freed alone.
  if (node->text_ && (!wholeTree || !vcl_detail::ChildArena::InBlocks(node->text_room_)))
    lists_.Give(node->text_, node->text_room_);
  // Text and list room must go back before the slot joins the free list, since the link overwrites
  // the start of the node.
  node->children_.Release(lists_, wholeTree);
  node->~TTreeNode();
  *reinterpret_cast<void**>(node) = free_;
  free_ = node;
  return n;
}

const std::vector<TTreeNode*>& TTreeNodes::Flat() const {
  if (!flat_valid_) {
    flat_.clear();
    const TTreeNodeList& roots = Ordered(roots_);
    // A stack takes the place of recursion, filled in reverse so that the first node comes off
    // first. With roots A and D and B, C under A, A is popped, C and B are pushed, and the result
    // is A, B, C, D.
    std::vector<TTreeNode*> stack(roots.rbegin(), roots.rend());
    while (!stack.empty()) {
      TTreeNode* n = stack.back();
      stack.pop_back();
      n->abs_index_ = static_cast<int>(flat_.size());
      flat_.push_back(n);
      const TTreeNodeList& v = n->Children();
      stack.insert(stack.end(), v.rbegin(), v.rend());
    }
    flat_valid_ = true;
  }
  return flat_;
}

int TTreeNodes::GetCount() const { return count_; }

TTreeNode* TTreeNodes::GetNodeAt(int i) const {
  const auto& f = Flat();
  if (i < 0 || i >= static_cast<int>(f.size())) NodeIndexError(i);
  return f[i];
}

TTreeNode* TTreeNodes::GetFirstNode() const { return roots_.empty() ? nullptr : Ordered(roots_).front(); }

// Has to follow a change to the structure, the order or an expanded state. The visible list is
// dropped here directly because NodesChanged returns early during an update, and RowOf would then
// use old rows.
void TTreeNodes::Invalidate() {
  flat_valid_ = false;
  owner_->visible_valid_ = false;
  owner_->NodesChanged();
}

namespace {
// The sorted adds' order: the keys decide where they differ; the collation only for texts of equal
// beginnings.
int CompareToNode(std::string_view s, uint64_t key, uint64_t nodeKey, std::string_view nodeText) {
  // The key order must agree with AnsiCompareText: a smaller key has to mean an earlier text.
  return key != nodeKey ? (key < nodeKey ? -1 : 1) : AnsiCompareText(s, nodeText);
}
}  // namespace

void TTreeNodes::SortPendingList(TTreeNodeList& v) {
  v.SetSortPending(false);
  // Compares by text even if OnCompare is set, unlike SortSiblings, because this sort stands in
  // for the sorted adds, which also go by text.
  auto before = [](const TTreeNode* a, const TTreeNode* b) {
    return CompareToNode(a->TextView(), a->Key(), b->Key(), b->TextView()) < 0;
  };
  // Short lists (most) by insertion, without the merge sort's buffer; each node goes after its equals.
  if (v.size() <= 32) {
    for (TTreeNode** i = v.begin() + 1; i < v.end(); ++i) {
      TTreeNode* n = *i;
      TTreeNode** j = i;
      // Greater nodes move one place right until one is not greater than n: in b, d, c the d moves
      // and c lands between them. Equal texts stop the loop, so they keep the order of their adds.
      for (; j > v.begin() && before(n, *(j - 1)); --j) *j = *(j - 1);
      *j = n;
    }
  } else if (!std::is_sorted(v.begin(), v.end(), before)) {
    // Also has to be stable, so that equal texts keep the order in which they were added.
    std::stable_sort(v.begin(), v.end(), before);
  }
}

// Makes a node and links it under parent, or at the top level for null. The index counts only if
// the add is not sorted; a sorted add in a text-sorted tree finds its own place, either now by
// search or later through the pending sort.
TTreeNode* TTreeNodes::InsertNode(TTreeNode* parent, int index, const String& S, void* Ptr, bool sortable) {
  TTreeNodeList& v = ListOf(parent);
  uint64_t key = 0;
  bool keyKnown = false;
  const bool sorted = sortable && SortsByText(owner_->sort_type_);
  // Lists that may be out of text order are left out, because the later sort would also move nodes
  // that were placed by hand or by OnCompare.
  if (sorted && owner_->update_count_ > 0 && !v.MaybeUnordered()) {
    // During an update a sorted add goes to the end, without its key; the list is sorted once, at
    // the next read of its order: a stable sort of a sorted list and the adds after it is what their
    // searches one by one would have made of it.
    if (!v.empty()) v.SetSortPending(true);
    index = static_cast<int>(v.size());
  } else if (sorted) {
    // The search below needs an ordered list, so adds still waiting from an update are sorted in
    // first.
    Ordered(v);
    key = AnsiPrimaryPrefix(S);
    keyKnown = true;
    auto compare = [&S, key](const TTreeNode* n) { return CompareToNode(S, key, n->Key(), n->TextView()); };
    // Texts that come in order go to the end without a search.
    if (v.empty() || compare(v.back()) >= 0) {
      index = static_cast<int>(v.size());
    } else {
      // Finds the first node that S comes before, so a new text goes after its equals: adding b to
      // a, b, c gives index 2. The 0 is only a placeholder for the value, as compare already holds
      // S and its key.
      auto it = std::upper_bound(v.begin(), v.end(), 0, [&](int, const TTreeNode* n) { return compare(n) < 0; });
      index = static_cast<int>(it - v.begin());
    }
  } else {
    // The index counts places in the ordered list. A sort left pending would move the new node
    // away again.
    Ordered(v);
    // Put at a given place in a sorting tree: the list's sorted adds search until it is sorted again.
    if (SortsByText(owner_->sort_type_) && !v.empty()) v.SetMaybeUnordered(true);
  }
  TTreeNode* node = MakeNode(parent, S);
  node->key_ = key;
  // After a deferred add this is false and the 0 in key_ means nothing; Key() works it out when
  // the list is sorted.
  node->key_known_ = keyKnown;
  node->Data = Ptr;
  // An index outside the list is moved to the nearest end, so -1 puts the node first.
  v.Insert(lists_, static_cast<size_t>(std::clamp(index, 0, static_cast<int>(v.size()))), node);
  // With a real child present, a value set through HasChildren no longer applies.
  if (parent) parent->has_children_set_ = false;
  Invalidate();
  return node;
}

// First and Last have an effect only while the tree is not sorted by text; otherwise InsertNode
// picks the place.
TTreeNode* TTreeNodes::AddAt(TTreeNode* parent, Where where, const String& S, void* Ptr) {
  int index = where == Where::First ? 0 : static_cast<int>(ListOf(parent).size());
  return InsertNode(parent, index, S, Ptr, true);
}

TTreeNode* TTreeNodes::Add(TTreeNode* Sibling, const String& S) { return AddObject(Sibling, S, nullptr); }
// Sibling only names the level: the node goes to the end of that list, not next to Sibling. Null
// means the top level.
TTreeNode* TTreeNodes::AddObject(TTreeNode* Sibling, const String& S, void* Ptr) {
  return AddAt(Sibling ? Sibling->parent_ : nullptr, Where::Last, S, Ptr);
}
TTreeNode* TTreeNodes::AddFirst(TTreeNode* Sibling, const String& S) { return AddObjectFirst(Sibling, S, nullptr); }
TTreeNode* TTreeNodes::AddObjectFirst(TTreeNode* Sibling, const String& S, void* Ptr) {
  return AddAt(Sibling ? Sibling->parent_ : nullptr, Where::First, S, Ptr);
}
TTreeNode* TTreeNodes::AddChild(TTreeNode* Parent, const String& S) { return AddChildObject(Parent, S, nullptr); }
TTreeNode* TTreeNodes::AddChildObject(TTreeNode* Parent, const String& S, void* Ptr) {
  return AddAt(Parent, Where::Last, S, Ptr);
}
TTreeNode* TTreeNodes::AddChildFirst(TTreeNode* Parent, const String& S) {
  return AddChildObjectFirst(Parent, S, nullptr);
}
TTreeNode* TTreeNodes::AddChildObjectFirst(TTreeNode* Parent, const String& S, void* Ptr) {
  return AddAt(Parent, Where::First, S, Ptr);
}
TTreeNode* TTreeNodes::Insert(TTreeNode* Sibling, const String& S) { return InsertObject(Sibling, S, nullptr); }
// Places the node directly before Sibling, or last at the top level for null. The place holds even
// in a text-sorted tree, until that list is sorted again.
TTreeNode* TTreeNodes::InsertObject(TTreeNode* Sibling, const String& S, void* Ptr) {
  if (!Sibling) return InsertNode(nullptr, static_cast<int>(roots_.size()), S, Ptr, false);
  return InsertNode(Sibling->parent_, Sibling->GetIndex(), S, Ptr, false);
}

void TTreeNodes::FreeNode(TTreeNode* node) {
  // The selection has to move while the node is still linked, since its neighbours are found
  // through the list. Handlers called for the change can therefore still read the node.
  owner_->NodeDeleting(node);
  ListOf(node->parent_).Erase(node);
  // A parent without children goes back to collapsed, so a child added later is not shown until
  // Expand has run with its events.
  if (node->parent_ && node->parent_->children_.empty()) node->parent_->expanded_ = false;
  count_ -= ReleaseSubtree(node, false);
  Invalidate();
}

void TTreeNodes::Delete(TTreeNode* Node) {
  if (Node) FreeNode(Node);
}

void TTreeNodes::Clear() {
  if (roots_.empty()) return;
  owner_->clearing_ = true;
  // The selection is dropped without OnChanging or OnChange, and the timer is stopped so that no
  // delayed OnChange follows.
  owner_->selected_ = nullptr;
  owner_->change_timer_->Enabled = false;
  // As in the destructor: only room from the heap makes the nodes worth a visit.
  if (!lists_.AllInBlocks())
    for (TTreeNode* n : roots_) ReleaseSubtree(n, true);
  roots_.Release(lists_, true);
  count_ = 0;
  // No list is left: the next lists, like the next nodes, fill the kept blocks in order.
  lists_.Reset();
  // Every slot is unused again: the next nodes fill the blocks from the first on.
  free_ = nullptr;
  block_ = 0;
  block_used_ = 0;
  owner_->clearing_ = false;
  // Set before Invalidate: at 0, NodesChanged has no scroll position to correct and does not build
  // the row list.
  owner_->top_row_ = 0;
  Invalidate();
}

void TTreeNodes::BeginUpdate() { ++owner_->update_count_; }

void TTreeNodes::EndUpdate() {
  // Calls may be nested, and one without a matching BeginUpdate is ignored. Only the outermost
  // call passes on the changes, as a single NodesChanged.
  if (owner_->update_count_ == 0) return;
  if (--owner_->update_count_ == 0 && owner_->update_pending_) {
    owner_->update_pending_ = false;
    owner_->NodesChanged();
  }
}

// ---------------------------------------------------------------------------------------------
// TCustomTreeView

TCustomTreeView::TCustomTreeView(TComponent* AOwner)
    : TCustomControl(AOwner), Items(new TTreeNodes(this)), change_timer_(std::make_unique<TTimer>(nullptr)) {
  TabStop = true;
  Color = clWindow;
  SetBounds(0, 0, 121, 97);
  change_timer_->Enabled = false;
  change_timer_->OnTimer = [this](TObject*) {
    // Makes the timer fire once. It is off before Change runs, so a handler that selects another
    // node can start a new wait.
    change_timer_->Enabled = false;
    Change(selected_);
  };
}

TCustomTreeView::~TCustomTreeView() {
  clearing_ = true;
  selected_ = nullptr;
  delete Items;
}

void TCustomTreeView::NodesChanged() {
  if (update_count_ > 0) {
    update_pending_ = true;
    return;
  }
  visible_valid_ = false;
  if (top_row_ > 0) {
    // Scrolled: keep the last page full (building the row list only then keeps bulk adds cheap).
    int rows = static_cast<int>(VisibleNodes().size());
    // With 20 rows, 8 of them fitting, a top_row_ of 15 goes back to 12, the first row of the last
    // full page.
    top_row_ = std::clamp(top_row_, 0, std::max(0, rows - std::max(1, VisibleCount())));
  }
  Changed();
}

// Holds each node whose ancestors are all expanded, whether scrolled into view or not. A later
// call may rebuild the list in place, so a reference to it should not be kept across changes to
// the tree.
const std::vector<TTreeNode*>& TCustomTreeView::VisibleNodes() const {
  if (!visible_valid_) {
    visible_.clear();
    for (TTreeNode* n = Items->GetFirstNode(); n; n = n->GetNextVisible()) visible_.push_back(n);
    visible_valid_ = true;
  }
  return visible_;
}

// The row counts from the start of the whole list, not from top_row_. Null and hidden nodes give
// -1 without building the list.
int TCustomTreeView::RowOf(const TTreeNode* n) const {
  if (!n || !n->GetIsVisible()) return -1;
  const auto& v = VisibleNodes();
  auto it = std::find(v.begin(), v.end(), n);
  return it == v.end() ? -1 : static_cast<int>(it - v.begin());
}

// With an indent_ of 20, ShowRoot, level 1, Images 16 wide and no StateImages this is 40 + 17 + 2
// = 59.
int TCustomTreeView::TextLeft(const TTreeNode* n) const {
  int x = indent_ * (n->GetLevel() + (ShowRoot ? 1 : 0));
  if (StateImages) x += StateImages->Width;
  if (Images) x += Images->Width + 1;
  return x + 2;
}

int TCustomTreeView::TextWidth(const String& s) const {
  // Leaves the tree's font on the canvas, so drawing code has to set a row's own font after
  // measuring.
  Canvas->Font->Assign(Font);
  return Canvas->TextWidth(s);
}

// Counts whole rows only. It is 0 when the window is lower than one row, which is why callers
// raise it to at least 1.
int TCustomTreeView::VisibleCount() const { return ClientHeight / RowHeight; }

void TCustomTreeView::SetIndent(int v) {
  if (v < 0 || v == indent_) return;
  indent_ = v;
  Changed();
}

void TCustomTreeView::SetChangeDelay(int v) { change_delay_ = std::max(0, v); }

void TCustomTreeView::SetSortType(TSortType v) {
  if (v == sort_type_) return;
  sort_type_ = v;
  // Sorts all levels at once. Changing to a type that does not sort by text leaves the present
  // order.
  if (SortsByText(v)) AlphaSort(true);
}

TTreeNode* TCustomTreeView::GetTopItem() const {
  const auto& v = VisibleNodes();
  return top_row_ < static_cast<int>(v.size()) ? v[top_row_] : nullptr;
}

void TCustomTreeView::SetTopItem(TTreeNode* n) {
  if (!n) return;
  n->MakeVisible();
  int row = RowOf(n);
  if (row < 0 || row == top_row_) return;
  top_row_ = row;
  // The scroll limit applies here as well: close to the end the last page stays full, so the node
  // may show below the top.
  NodesChanged();
}

// OnCompare replaces the text comparison completely. A handler that leaves c alone makes the nodes
// equal, and they keep their order.
int TCustomTreeView::CompareNodes(TTreeNode* a, TTreeNode* b) {
  if (OnCompare) {
    int c = 0;
    OnCompare(this, a, b, 0, c);
    return c;
  }
  return AnsiCompareText(a->TextView(), b->TextView());
}

void TCustomTreeView::SortSiblings(TTreeNodeList& v, bool recurse) {
  // A pending sort first: equal siblings keep the order the adds gave them.
  TTreeNodes::Ordered(v);
  // The order must be consistent, as std::stable_sort requires: a handler may not put a before b
  // and also b before a.
  std::stable_sort(v.begin(), v.end(), [this](TTreeNode* a, TTreeNode* b) { return CompareNodes(a, b) < 0; });
  // The sorted adds compare by text: after OnCompare's order they search their place at once.
  v.SetMaybeUnordered(OnCompare != nullptr && !v.empty());
  if (recurse)
    for (TTreeNode* n : v) SortSiblings(n->children_, true);
}

void TCustomTreeView::AlphaSort(bool Recurse) {
  SortSiblings(Items->roots_, Recurse);
  Items->Invalidate();
}

void TCustomTreeView::FullExpand() {
  Items->BeginUpdate();
  const TTreeNodeList& v = TTreeNodes::Ordered(Items->roots_);
  std::vector<TTreeNode*> roots(v.begin(), v.end());
  for (TTreeNode* n : roots) n->Expand(true);
  Items->EndUpdate();
}

void TCustomTreeView::FullCollapse() {
  Items->BeginUpdate();
  const TTreeNodeList& v = TTreeNodes::Ordered(Items->roots_);
  std::vector<TTreeNode*> roots(v.begin(), v.end());
  // Each root collapses before its children, so a selection hidden under an expanded root moves to
  // that root in one step.
  for (TTreeNode* n : roots) n->Collapse(true);
  Items->EndUpdate();
}

bool TCustomTreeView::CanChange(TTreeNode* Node) {
  bool allow = true;
  if (OnChanging) OnChanging(this, Node, allow);
  return allow;
}

void TCustomTreeView::Change(TTreeNode* Node) {
  if (OnChange) OnChange(this, Node);
}

void TCustomTreeView::SetSelected(TTreeNode* n) { SelectNode(n, true); }

// Makes Node, or nothing for null, the selection. With ask false, as after a collapse or deletion,
// OnChanging cannot refuse and AutoExpand is skipped; OnChange still follows.
void TCustomTreeView::SelectNode(TTreeNode* Node, bool ask) {
  if (Node == selected_) return;
  if (ask && !CanChange(Node)) return;
  TTreeNode* old = selected_;
  // Set before the calls below, so handlers already see the new selection, and a nested request
  // for the same node returns at once.
  selected_ = Node;
  if (Node) {
    Node->MakeVisible();
    if (AutoExpand && ask) {
      Node->Expand(false);
      // An old selection above the new one stays expanded; collapsing it would hide the node just
      // selected.
      if (old && !Node->HasAsParent(old)) old->Collapse(false);
    }
  }
  Changed();
  if (change_delay_ > 0) {
    // Each change restarts the wait; OnChange reports the node selected when it ends.
    change_timer_->Enabled = false;
    change_timer_->Interval = static_cast<unsigned>(change_delay_);
    change_timer_->Enabled = true;
  } else {
    Change(Node);
  }
}

void TCustomTreeView::NodeDeleting(TTreeNode* Node) {
  if (clearing_ || !selected_) return;
  // A selection anywhere inside the subtree has to move too, since its node is freed along with
  // Node.
  if (selected_ != Node && !selected_->HasAsParent(Node)) return;
  TTreeNode* next = Node->GetNextSibling();
  if (!next) next = Node->GetPrevSibling();
  // Null for the last top-level node, which clears the selection.
  if (!next) next = Node->parent_;
  SelectNode(next, false);
}

TTreeNode* TCustomTreeView::GetNodeAt(int X, int Y) const {
  if (X < 0 || Y < 0 || X >= ClientWidth || Y >= ClientHeight) return nullptr;
  const auto& v = VisibleNodes();
  // With top_row_ 3, a Y in the third row of the window gives row 5. X does not matter within the
  // client area, so a node owns the full width of its row.
  int row = top_row_ + Y / RowHeight;
  return row < static_cast<int>(v.size()) ? v[row] : nullptr;
}

// Fills the background and draws the rows from top_row_ until one would start below the window.
// Font, brush and pen are set afresh for each row, so what a handler changes for one row does not
// reach the next.
void TCustomTreeView::Paint() {
  TCanvas* c = Canvas;
  const int w = ClientWidth, h = ClientHeight;
  c->Brush->Style = bsSolid;
  c->Brush->Color = Color;
  c->FillRect(TRect(0, 0, w, h));
  const auto& rows = VisibleNodes();
  for (int r = top_row_; r < static_cast<int>(rows.size()); ++r) {
    int y = (r - top_row_) * RowHeight;
    if (y >= h) break;
    TTreeNode* node = rows[r];
    // The text's rectangle is measured with the tree's font before the handlers set the row's.
    const TRect tr = RowSelect ? TRect(0, y, w, y + RowHeight) : node->DisplayRect(true);
    TCustomDrawState st;
    bool sel = node == selected_ && (Focused() || !HideSelection);
    if (sel) st << cdsSelected;
    if (node == selected_ && Focused()) st << cdsFocused;
    if (!EffectivelyEnabled()) st << cdsDisabled;
    c->Font->Assign(Font);
    c->Brush->Style = bsSolid;
    c->Brush->Color = Color;
    c->Pen->Color = clGray;
    if (sel) {
      c->Brush->Color = clHighlight;
      c->Font->Color = clHighlightText;
    }
    if (!EffectivelyEnabled()) c->Font->Color = clGrayText;
    bool defaultDraw = true;
    bool paintImages = true;
    if (OnCustomDrawItem) OnCustomDrawItem(this, node, st, defaultDraw);
    // This handler is asked only if OnCustomDrawItem left the default drawing on. If either turns
    // it off, the row is skipped entirely, including the cdPostPaint call.
    if (defaultDraw && OnAdvancedCustomDrawItem)
      OnAdvancedCustomDrawItem(this, node, st, cdPrePaint, paintImages, defaultDraw);
    if (!defaultDraw) continue;
    int x0 = indent_ * (node->GetLevel() + (ShowRoot ? 1 : 0));
    // Without ShowRoot the top-level nodes start at x 0 and have no indent column in which a
    // button could stand.
    if (ShowButtons && node->GetHasChildren() && (ShowRoot || node->parent_)) {
      // A 9x9 box with "+" or "-" in the middle of the indent column.
      TColor brush = c->Brush->Color;
      int cx = x0 - indent_ / 2, cy = y + RowHeight / 2;
      c->Brush->Color = Color;
      c->Pen->Color = clGray;
      c->Rectangle(cx - 4, cy - 4, cx + 5, cy + 5);
      c->Pen->Color = clBlack;
      c->MoveTo(cx - 2, cy);
      c->LineTo(cx + 3, cy);
      if (!node->expanded_) {
        c->MoveTo(cx, cy - 2);
        c->LineTo(cx, cy + 3);
      }
      c->Brush->Color = brush;
    }
    c->FillRect(tr);
    // State picture, then the node's picture (SelectedIndex while selected), then the text.
    int px = x0;
    if (StateImages) {
      if (node->state_index_ >= 0 && paintImages)
        StateImages->Draw(c, px, y + (RowHeight - StateImages->Height) / 2, node->state_index_, EffectivelyEnabled());
      // The width is kept free even for a node without a state picture, so that the pictures and
      // TextLeft agree.
      px += StateImages->Width;
    }
    if (Images) {
      // A selected node without a SelectedIndex of its own keeps its normal picture.
      int index = node == selected_ && node->selected_index_ >= 0 ? node->selected_index_ : node->image_index_;
      if (index >= 0 && paintImages)
        Images->Draw(c, px, y + (RowHeight - Images->Height) / 2, index, EffectivelyEnabled());
    }
    // The height of a fixed sample centres the text, so the line does not depend on the letters in
    // a node. A font taller than the row starts at the row's top.
    c->TextOut(TextLeft(node) + 2, y + std::max(0, (RowHeight - c->TextHeight("Xg")) / 2), String(node->TextView()));
    if (OnAdvancedCustomDrawItem) {
      bool post = true;
      OnAdvancedCustomDrawItem(this, node, st, cdPostPaint, paintImages, post);
    }
  }
  TCustomControl::Paint();
}

void TCustomTreeView::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  // DblClick gets no position and uses this one.
  down_x_ = X;
  down_y_ = Y;
  // The second press of a double click is left to DblClick; acting here too could toggle the same
  // node twice.
  if (!Shift.Contains(ssDouble)) {
    if (TTreeNode* node = GetNodeAt(X, Y)) {
      int x0 = indent_ * (node->GetLevel() + (ShowRoot ? 1 : 0));
      if (Button == mbLeft) {
        // The whole indent column before the node reacts, not just the drawn box: with an indent_
        // of 20, ShowRoot and level 1, x0 is 40 and X from 20 to 39 toggles.
        if (ShowButtons && node->GetHasChildren() && X >= x0 - indent_ && X < x0) {
          node->Expanded = !node->expanded_;
        } else if (RowSelect || (X >= x0 && X < node->DisplayRect(true).Right)) {
          SelectNode(node, true);
        }
      } else if (Button == mbRight && RightClickSelect) {
        SelectNode(node, true);
      }
    }
  }
  TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TCustomTreeView::UserClick() { Click(); }

void TCustomTreeView::DblClick() {
  TCustomControl::DblClick();
  // The node is looked up only after the inherited call, so a tree changed by the handler is read
  // afresh. Any spot in the row counts, not just the text.
  if (TTreeNode* node = GetNodeAt(down_x_, down_y_)) node->Expanded = !node->expanded_;
}

void TCustomTreeView::DefaultKeyDown(WORD Key, TShiftState) {
  const auto& rows = VisibleNodes();
  if (rows.empty()) return;
  TTreeNode* cur = selected_;
  TTreeNode* target = nullptr;
  switch (Key) {
    // Without a selection, Up and Down both start at the first row.
    case VK_UP: target = cur ? cur->GetPrevVisible() : rows.front(); break;
    case VK_DOWN: target = cur ? cur->GetNextVisible() : rows.front(); break;
    case VK_HOME: target = rows.front(); break;
    case VK_END: target = rows.back(); break;
    case VK_LEFT:
      if (!cur) return;
      // An expanded node collapses first; only the next press moves to the parent.
      if (cur->expanded_)
        cur->Collapse(false);
      else
        target = cur->parent_;
      break;
    case VK_RIGHT:
      if (!cur) return;
      // The mirror of Left: a collapsed node with children expands, and otherwise the first child
      // is selected if there is one.
      if (!cur->expanded_ && cur->GetHasChildren())
        cur->Expand(false);
      else
        target = cur->GetFirstChild();
      break;
    default: return;
  }
  // Null at the ends of the list, or after expanding or collapsing, so the selection is not
  // changed here.
  if (target) SelectNode(target, true);
}
