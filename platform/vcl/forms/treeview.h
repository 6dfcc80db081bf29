#pragma once
// TTreeView with TTreeNodes and TTreeNode.
//
// The nodes live in the control. Selecting a node (from code or by the user) runs OnChanging,
// which may refuse, and then OnChange: at once when ChangeDelay is 0, else once the selection has
// rested ChangeDelay ms on the backend's clock (a timer; the headless clock only moves in tests).
#include <iterator>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/graphics/imagelist.h"

class TTreeNode;
class TTreeNodes;
class TCustomTreeView;

enum TSortType { stNone, stData, stText, stBoth };

namespace vcl_detail {

// Room for the child lists and the node texts of one tree: arrays of 16, 32 ... 4096 bytes cut from
// blocks the tree keeps, a freed array kept for the next one of its size; longer ones from the heap.
// A tree of many small parents costs no allocation per list or text, and its texts lie together.
class ChildArena {
 public:
  ChildArena() = default;
  ChildArena(const ChildArena&) = delete;
  ChildArena& operator=(const ChildArena&) = delete;
  void* Take(size_t bytes);
  void Give(void* p, size_t bytes) noexcept;
  // The bytes Take(bytes) really gives (its size class), all usable.
  static size_t Room(size_t bytes) noexcept;
  // Room of this many bytes is cut from the blocks (Reset takes it back), not from the heap.
  static bool InBlocks(size_t bytes) noexcept;
  // Every list is gone: the blocks are cut again from the first on, in order.
  void Reset() noexcept;
  // No room taken is from the heap: taking back the blocks takes back everything.
  bool AllInBlocks() const noexcept { return from_heap_ == 0; }

 private:
  static constexpr int kClasses = 9;
  size_t from_heap_ = 0;  // pieces of room from the heap not given back
  void* free_[kClasses] = {};
  std::vector<std::unique_ptr<char[]>> blocks_;
  size_t block_ = 0;  // the block lists are cut from
  size_t used_ = 0;   // bytes taken of it
};

// The children of a node, or the roots, in their order: an array in the tree's arena, its room
// handed in by the tree on every change (the list keeps no pointer to it: 16 bytes a node).
class NodeList {
 public:
  NodeList() = default;
  NodeList(const NodeList&) = delete;
  NodeList& operator=(const NodeList&) = delete;
  TTreeNode** begin() const noexcept { return data_; }
  TTreeNode** end() const noexcept { return data_ + size_; }
  std::reverse_iterator<TTreeNode**> rbegin() const noexcept { return std::reverse_iterator<TTreeNode**>(end()); }
  std::reverse_iterator<TTreeNode**> rend() const noexcept { return std::reverse_iterator<TTreeNode**>(begin()); }
  size_t size() const noexcept { return size_; }
  bool empty() const noexcept { return size_ == 0; }
  TTreeNode* front() const noexcept { return data_[0]; }
  TTreeNode* back() const noexcept { return data_[size_ - 1]; }
  TTreeNode* operator[](size_t i) const noexcept { return data_[i]; }
  // Puts n at pos (0 ... size), growing the room from four places on by doubling.
  void Insert(ChildArena& arena, size_t pos, TTreeNode* n);
  // Takes n out (the others keep their order).
  void Erase(TTreeNode* n) noexcept;
  // Gives the room back and leaves the list empty; with wholeTree only room from the heap (the
  // blocks are taken back at once by ChildArena::Reset).
  void Release(ChildArena& arena, bool wholeTree) noexcept;
  // Nodes were appended by sorted adds during an update: the list is put in text order before its
  // order is next read (TTreeNodes::Ordered).
  bool SortPending() const noexcept { return sort_pending_; }
  void SetSortPending(bool v) noexcept { sort_pending_ = v; }
  // The list may not be in the sorted adds' text order (a node inserted at a given place, siblings
  // sorted by OnCompare): its sorted adds search their place at once.
  bool MaybeUnordered() const noexcept { return maybe_unordered_; }
  void SetMaybeUnordered(bool v) noexcept { maybe_unordered_ = v; }

 private:
  size_t Capacity() const noexcept { return room_log_ ? size_t{1} << room_log_ : 0; }
  TTreeNode** data_ = nullptr;
  uint32_t size_ = 0;
  uint8_t room_log_ = 0;  // the room holds 2^room_log_ nodes (0: no room)
  bool sort_pending_ = false;
  bool maybe_unordered_ = false;
};

}  // namespace vcl_detail

using TTreeNodeList = vcl_detail::NodeList;

class TTreeNode : public TObject {
 private:
  String GetText() const { return String(TextView()); }
  void SetText(String v);
  TTreeNode* GetParent() const { return parent_; }
  int GetLevel() const;
  int GetIndex() const;
  int GetCount() const { return static_cast<int>(children_.size()); }
  TTreeNode* GetItem(int i) const;
  int GetAbsoluteIndex() const;
  bool GetHasChildren() const;
  void SetHasChildren(bool v);
  bool GetExpanded() const { return expanded_; }
  void SetExpanded(bool v);
  bool GetSelected() const;
  void SetSelected(bool v);
  bool GetFocused() const { return GetSelected(); }
  void SetFocused(bool v) {
    if (v) SetSelected(true);
  }
  int GetImageIndex() const { return image_index_; }
  void SetImageIndex(int v);
  int GetSelectedIndex() const { return selected_index_; }
  void SetSelectedIndex(int v);
  int GetStateIndex() const { return state_index_; }
  void SetStateIndex(int v);
  int GetOverlayIndex() const { return overlay_index_; }
  void SetOverlayIndex(int v);
  bool GetIsVisible() const;
  TTreeNodes* GetOwner() const { return owner_; }
  TCustomTreeView* GetTreeView() const;

 public:
  // Nodes are made and freed by their TTreeNodes (Add..., Insert..., Delete, Clear), never by new
  // and delete.
  TTreeNode(TTreeNodes* AOwner, TTreeNode* AParent);
  ~TTreeNode() override;

  VCL_INLINE_PROPERTY(TTreeNode, String, Text, GetText, SetText);
  // Free for the program (never read by the tree).
  void* Data = nullptr;
  VCL_INLINE_READONLY(TTreeNode, TTreeNode*, Parent, GetParent);
  // 0 for a root node.
  VCL_INLINE_READONLY(TTreeNode, int, Level, GetLevel);
  // Position among its siblings.
  VCL_INLINE_READONLY(TTreeNode, int, Index, GetIndex);
  VCL_INLINE_READONLY(TTreeNode, int, Count, GetCount);
  VCL_INLINE_INDEXED_READONLY(TTreeNode, TTreeNode*, int, Item, GetItem);
  // Position in the whole tree (depth first, as Items->Item[i]).
  VCL_INLINE_READONLY(TTreeNode, int, AbsoluteIndex, GetAbsoluteIndex);
  // True with children; may be set to show a button before the children are added.
  VCL_INLINE_PROPERTY(TTreeNode, bool, HasChildren, GetHasChildren, SetHasChildren);
  VCL_INLINE_PROPERTY(TTreeNode, bool, Expanded, GetExpanded, SetExpanded);
  VCL_INLINE_PROPERTY(TTreeNode, bool, Selected, GetSelected, SetSelected);
  // The focus rectangle sits on the selected node; setting true selects the node.
  VCL_INLINE_PROPERTY(TTreeNode, bool, Focused, GetFocused, SetFocused);
  VCL_INLINE_PROPERTY(TTreeNode, int, ImageIndex, GetImageIndex, SetImageIndex);
  VCL_INLINE_PROPERTY(TTreeNode, int, SelectedIndex, GetSelectedIndex, SetSelectedIndex);
  VCL_INLINE_PROPERTY(TTreeNode, int, StateIndex, GetStateIndex, SetStateIndex);
  VCL_INLINE_PROPERTY(TTreeNode, int, OverlayIndex, GetOverlayIndex, SetOverlayIndex);
  // Every parent is expanded.
  VCL_INLINE_READONLY(TTreeNode, bool, IsVisible, GetIsVisible);
  VCL_INLINE_READONLY(TTreeNode, TTreeNodes*, Owner, GetOwner);
  VCL_INLINE_READONLY(TTreeNode, TCustomTreeView*, TreeView, GetTreeView);

  // Expanding runs OnExpanding (may refuse, may add children) and OnExpanded; collapsing runs
  // OnCollapsing (may refuse) and OnCollapsed. Recurse applies it to every descendant too.
  void Expand(bool Recurse);
  void Collapse(bool Recurse);
  // Expands every parent and scrolls the node into view.
  void MakeVisible();
  // Frees the node and its children.
  void Delete();
  void DeleteChildren();
  // Sorts the children by text (OnCompare when set); Recurse sorts every level below too.
  void AlphaSort(bool Recurse = false);
  // The row of the node in client coordinates: the whole row, or the text only. Empty when the
  // node is not visible (a parent collapsed).
  TRect DisplayRect(bool TextOnly) const;
  bool HasAsParent(TTreeNode* Value) const;
  // Position of a direct child, or -1.
  int IndexOf(TTreeNode* Value) const;

  // Depth-first navigation over the whole tree.
  TTreeNode* GetNext() const;
  TTreeNode* GetPrev() const;
  TTreeNode* GetNextSibling() const;
  TTreeNode* GetPrevSibling() const;
  TTreeNode* GetFirstChild() const;
  TTreeNode* getFirstChild() const { return GetFirstChild(); }
  TTreeNode* GetLastChild() const;
  // The child after / before Value.
  TTreeNode* GetNextChild(TTreeNode* Value) const;
  TTreeNode* GetPrevChild(TTreeNode* Value) const;
  // The next / previous node shown (skips children of collapsed nodes).
  TTreeNode* GetNextVisible() const;
  TTreeNode* getNextVisible() const { return GetNextVisible(); }
  TTreeNode* GetPrevVisible() const;
  TTreeNode* getPrevVisible() const { return GetPrevVisible(); }

 private:
  friend class TTreeNodes;
  friend class TCustomTreeView;
  std::string_view TextView() const { return {text_, text_len_}; }
  // The children in their order (a pending sort done first).
  const TTreeNodeList& Children() const;
  uint64_t Key() const;
  // The text lies in room of the tree's arena (ChildArena), text_room_ bytes of it, nullptr when
  // the node never had a text.
  char* text_ = nullptr;
  uint32_t text_len_ = 0;
  uint32_t text_room_ = 0;
  // AnsiPrimaryPrefix(text), worked out at the first compare (a node added during an update is
  // not compared before its list is read): most sorted inserts compare by it alone.
  mutable uint64_t key_ = 0;
  TTreeNodes* owner_;
  TTreeNode* parent_;
  // Mutable: a list filled during an update is sorted at the first read of its order.
  mutable TTreeNodeList children_;
  bool expanded_ = false;
  bool has_children_set_ = false;
  bool has_children_ = false;
  mutable bool key_known_ = false;
  int image_index_ = -1;
  int selected_index_ = -1;
  int state_index_ = -1;
  int overlay_index_ = -1;
  mutable int abs_index_ = -1;  // kept by TTreeNodes::Flat()
};

class TTreeNodes : public TObject {
 private:
  int GetCount() const;
  TTreeNode* GetNodeAt(int i) const;
  TCustomTreeView* GetOwner() const { return owner_; }

 public:
  explicit TTreeNodes(TCustomTreeView* AOwner);
  ~TTreeNodes() override;

  // Adds S as the last sibling of Sibling (a root node when Sibling is nullptr); with a sorting
  // tree (SortType stText / stBoth) at its place by text.
  TTreeNode* Add(TTreeNode* Sibling, const String& S);
  TTreeNode* AddObject(TTreeNode* Sibling, const String& S, void* Ptr);
  TTreeNode* AddFirst(TTreeNode* Sibling, const String& S);
  TTreeNode* AddObjectFirst(TTreeNode* Sibling, const String& S, void* Ptr);
  // Adds S as the last child of Parent (a root node when Parent is nullptr).
  TTreeNode* AddChild(TTreeNode* Parent, const String& S);
  TTreeNode* AddChildObject(TTreeNode* Parent, const String& S, void* Ptr);
  TTreeNode* AddChildFirst(TTreeNode* Parent, const String& S);
  TTreeNode* AddChildObjectFirst(TTreeNode* Parent, const String& S, void* Ptr);
  // Inserts S just before Sibling (never sorted; at the end of the roots when Sibling is nullptr).
  TTreeNode* Insert(TTreeNode* Sibling, const String& S);
  TTreeNode* InsertObject(TTreeNode* Sibling, const String& S, void* Ptr);
  void Delete(TTreeNode* Node);
  void Clear();
  // Changes between them reach the screen once, at the last EndUpdate. In a sorting tree the nodes
  // added between them go to the end of their list, which is sorted once, when its order is next
  // read (navigation, Item, Index, a paint, a sort, a rename): every reader sees it as the adds one
  // by one would have left it, equal texts in the order they came.
  void BeginUpdate();
  void EndUpdate();

  TTreeNode* GetFirstNode() const;
  VCL_READONLY(TTreeNodes, int, Count, GetCount);
  // By absolute index (depth first, collapsed children included).
  VCL_INDEXED_READONLY(TTreeNodes, TTreeNode*, int, Item, GetNodeAt);
  TTreeNode* operator[](int i) const { return GetNodeAt(i); }
  VCL_READONLY(TTreeNodes, TCustomTreeView*, Owner, GetOwner);

 private:
  friend class TTreeNode;
  friend class TCustomTreeView;
  enum class Where { First, Last };
  TTreeNode* InsertNode(TTreeNode* parent, int index, const String& S, void* Ptr, bool sortable);
  TTreeNode* AddAt(TTreeNode* parent, Where where, const String& S, void* Ptr);
  // The children of parent (the roots for nullptr) as stored: their sort may still be pending.
  TTreeNodeList& ListOf(const TTreeNode* parent) const { return parent ? parent->children_ : roots_; }
  // The same in their order: every reader of a list's order goes through Ordered.
  const TTreeNodeList& SiblingsOf(const TTreeNode* parent) const { return Ordered(ListOf(parent)); }
  static const TTreeNodeList& Ordered(TTreeNodeList& v) {
    if (v.SortPending()) SortPendingList(v);
    return v;
  }
  // Stable sort in the sorted adds' order: the order their searches one by one would have given.
  static void SortPendingList(TTreeNodeList& v);
  // Removes node from its parent's list and frees it (children first).
  void FreeNode(TTreeNode* node);
  void Invalidate();
  const std::vector<TTreeNode*>& Flat() const;
  // The nodes live in blocks of slots owned here: a new node takes a freed slot or the next unused
  // one, a freed node's slot goes back to the free list, Clear makes every slot unused again (the
  // blocks stay for the next fill). A tree of many nodes costs no allocation per node.
  TTreeNode* MakeNode(TTreeNode* parent, std::string_view text);
  // Sets the node's text, in its room when it fits, else in new room (the old given back).
  void StoreText(TTreeNode* node, std::string_view text);
  // Destroys node and its children and returns their slots; the count of nodes freed. With
  // wholeTree (Clear, the destructor) the arena's room is not handed back piece by piece: it is all
  // taken back at once after.
  int ReleaseSubtree(TTreeNode* node, bool wholeTree);

  TCustomTreeView* owner_;
  vcl_detail::ChildArena lists_;  // before every list that takes room from it
  mutable TTreeNodeList roots_;
  int count_ = 0;  // nodes in the tree
  struct Slot;
  std::vector<std::unique_ptr<Slot[]>> blocks_;
  size_t block_ = 0;       // the block new slots are taken from
  size_t block_used_ = 0;  // slots of that block taken
  void* free_ = nullptr;   // freed slots, each holding the next one
  mutable std::vector<TTreeNode*> flat_;
  mutable bool flat_valid_ = false;
};

using TTVChangingEvent = std::function<void(TObject* Sender, TTreeNode* Node, bool& AllowChange)>;
using TTVChangedEvent = std::function<void(TObject* Sender, TTreeNode* Node)>;
using TTVExpandingEvent = std::function<void(TObject* Sender, TTreeNode* Node, bool& AllowExpansion)>;
using TTVCollapsingEvent = std::function<void(TObject* Sender, TTreeNode* Node, bool& AllowCollapse)>;
using TTVExpandedEvent = std::function<void(TObject* Sender, TTreeNode* Node)>;
using TTVCompareEvent =
    std::function<void(TObject* Sender, TTreeNode* Node1, TTreeNode* Node2, int Data, int& Compare)>;
using TTVCustomDrawItemEvent =
    std::function<void(TCustomTreeView* Sender, TTreeNode* Node, TCustomDrawState State, bool& DefaultDraw)>;
using TTVAdvancedCustomDrawItemEvent =
    std::function<void(TCustomTreeView* Sender, TTreeNode* Node, TCustomDrawState State, TCustomDrawStage Stage,
                       bool& PaintImages, bool& DefaultDraw)>;

class TCustomTreeView : public TCustomControl {
 private:
  TTreeNode* GetSelected() const { return selected_; }
  void SetSelected(TTreeNode* n);
  int GetIndent() const { return indent_; }
  void SetIndent(int v);
  TSortType GetSortType() const { return sort_type_; }
  void SetSortType(TSortType v);
  TTreeNode* GetTopItem() const;
  void SetTopItem(TTreeNode* n);
  int GetChangeDelay() const { return change_delay_; }
  void SetChangeDelay(int v);

 public:
  explicit TCustomTreeView(TComponent* AOwner);
  ~TCustomTreeView() override;

  TTreeNodes* const Items;
  // Setting runs OnChanging (which may refuse), expands the parents, then OnChange (delayed by
  // ChangeDelay). nullptr removes the selection.
  VCL_PROPERTY(TCustomTreeView, TTreeNode*, Selected, GetSelected, SetSelected);
  // Milliseconds between a selection change and OnChange; 0 = at once.
  VCL_PROPERTY(TCustomTreeView, int, ChangeDelay, GetChangeDelay, SetChangeDelay);
  VCL_PROPERTY(TCustomTreeView, int, Indent, GetIndent, SetIndent);
  // stText / stBoth keep siblings sorted by text (new nodes, renamed nodes).
  VCL_PROPERTY(TCustomTreeView, TSortType, SortType, GetSortType, SetSortType);
  // First row shown.
  VCL_PROPERTY(TCustomTreeView, TTreeNode*, TopItem, GetTopItem, SetTopItem);
  bool ReadOnly = false;
  bool HideSelection = true;
  // Selecting a node expands it and collapses the node selected before (unless it is a parent).
  bool AutoExpand = false;
  bool RowSelect = false;
  bool HotTrack = false;
  bool RightClickSelect = false;
  bool ShowButtons = true;
  bool ShowLines = true;
  bool ShowRoot = true;
  TImageList* Images = nullptr;
  TImageList* StateImages = nullptr;

  TTVChangingEvent OnChanging;
  TTVChangedEvent OnChange;
  TTVExpandingEvent OnExpanding;
  TTVExpandedEvent OnExpanded;
  TTVCollapsingEvent OnCollapsing;
  TTVExpandedEvent OnCollapsed;
  TTVCompareEvent OnCompare;
  // Runs for every row painted; DefaultDraw = false leaves the row to the handler.
  TTVCustomDrawItemEvent OnCustomDrawItem;
  // Runs for every row painted: cdPrePaint before the row is drawn (DefaultDraw = false leaves the
  // row to the handler, PaintImages = false leaves out the pictures), cdPostPaint after the
  // default drawing, on the row's canvas state (font, brush) as the row was drawn.
  TTVAdvancedCustomDrawItemEvent OnAdvancedCustomDrawItem;

  // Height of a row in pixels.
  static constexpr int RowHeight = 16;

  // The node in the row at Y (any X inside the client area), or nullptr.
  TTreeNode* GetNodeAt(int X, int Y) const;
  void FullExpand();
  void FullCollapse();
  // Sorts every level by text (OnCompare when set).
  void AlphaSort(bool Recurse = true);
  // The visible rows from the top row on that fit into the client area (partial rows count).
  int VisibleCount() const;

  void Paint() override;
  // A click selects the node under the pointer (a click on its button expands or collapses it)
  // and runs OnClick; a double click toggles the node and runs OnDblClick.
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void UserClick() override;
  void DblClick() override;
  void DefaultKeyDown(WORD Key, TShiftState Shift) override;

 protected:
  friend class TTreeNode;
  friend class TTreeNodes;
  // OnChange now (also run by the delay timer).
  virtual void Change(TTreeNode* Node);
  bool CanChange(TTreeNode* Node);
  // Selection without OnChanging (deleting the selected node moves the selection).
  void SelectNode(TTreeNode* Node, bool ask);
  // Sorting compare of two siblings.
  int CompareNodes(TTreeNode* a, TTreeNode* b);
  void SortSiblings(TTreeNodeList& v, bool recurse);
  // A node is going away (before its children are freed).
  void NodeDeleting(TTreeNode* Node);
  void NodesChanged();
  // Rows shown when scrolled to the top (children of expanded nodes).
  const std::vector<TTreeNode*>& VisibleNodes() const;
  int RowOf(const TTreeNode* n) const;
  int TextLeft(const TTreeNode* n) const;
  int TextWidth(const String& s) const;

 private:
  TTreeNode* selected_ = nullptr;
  int down_x_ = -1, down_y_ = -1;  // last mouse-down, for the double click
  int change_delay_ = 0;
  int indent_ = 19;
  TSortType sort_type_ = stNone;
  int top_row_ = 0;
  int update_count_ = 0;
  bool update_pending_ = false;
  bool clearing_ = false;
  mutable std::vector<TTreeNode*> visible_;
  mutable bool visible_valid_ = false;
  std::unique_ptr<TTimer> change_timer_;
};

class TTreeView : public TCustomTreeView {
 public:
  using TCustomTreeView::TCustomTreeView;
};
