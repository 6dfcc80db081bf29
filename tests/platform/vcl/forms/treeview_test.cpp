#include "platform/vcl/forms/treeview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/forms/forms.h"
#include "platform/vcl/forms/headless.h"
#include "platform/vcl/graphics/bitmap.h"
#include "platform/vcl/graphics/imagelist.h"

namespace {

// A tree on a shown form:
//   Gebäude A
//     Etage 1
//       Raum 101
//       Raum 102
//     Etage 2
//   Gebäude B
class TreeViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Headless()->Reset();
    form = new TForm(nullptr);
    form->SetBounds(0, 0, 400, 300);
    form->Show();
    tv = new TTreeView(form);
    tv->Parent = form;
    tv->SetBounds(0, 0, 200, 160);
    a = tv->Items->Add(nullptr, "Gebäude A");
    e1 = tv->Items->AddChild(a, "Etage 1");
    r101 = tv->Items->AddChild(e1, "Raum 101");
    r102 = tv->Items->AddChild(e1, "Raum 102");
    e2 = tv->Items->AddChild(a, "Etage 2");
    b = tv->Items->Add(a, "Gebäude B");
  }
  void TearDown() override { delete form; }

  std::vector<String> Texts() const {
    std::vector<String> v;
    for (TTreeNode* n = tv->Items->GetFirstNode(); n; n = n->GetNext()) v.push_back(n->Text);
    return v;
  }

  TForm* form = nullptr;
  TTreeView* tv = nullptr;
  TTreeNode *a, *e1, *r101, *r102, *e2, *b;
};

TEST_F(TreeViewTest, NavigationLevelsAndIndexes) {
  EXPECT_EQ(tv->Items->Count, 6);
  EXPECT_EQ(Texts(), (std::vector<String>{"Gebäude A", "Etage 1", "Raum 101", "Raum 102", "Etage 2", "Gebäude B"}));
  struct Case {
    TTreeNode* node;
    int level, index, absolute, count;
    TTreeNode* parent;
  };
  const Case cases[] = {
      {a, 0, 0, 0, 2, nullptr}, {e1, 1, 0, 1, 2, a},      {r102, 2, 1, 3, 0, e1},
      {e2, 1, 1, 4, 0, a},      {b, 0, 1, 5, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(String(c.node->Text));
    EXPECT_EQ(c.node->Level, c.level);
    EXPECT_EQ(c.node->Index, c.index);
    EXPECT_EQ(c.node->AbsoluteIndex, c.absolute);
    EXPECT_EQ(c.node->Count, c.count);
    EXPECT_EQ(c.node->Parent, c.parent);
    EXPECT_EQ(tv->Items->Item[c.absolute], c.node);
    EXPECT_EQ((*tv->Items)[c.absolute], c.node);
  }
  EXPECT_EQ(r102->GetNext(), e2);
  EXPECT_EQ(e2->GetPrev(), r102);
  EXPECT_EQ(e1->GetNextSibling(), e2);
  EXPECT_EQ(e1->GetPrevSibling(), nullptr);
  EXPECT_EQ(a->getFirstChild(), e1);
  EXPECT_EQ(a->GetLastChild(), e2);
  EXPECT_EQ(a->IndexOf(e2), 1);
  EXPECT_TRUE(r101->HasAsParent(a));
  EXPECT_TRUE(a->HasChildren);
  EXPECT_FALSE(b->HasChildren);
  // Visible navigation skips the children of collapsed nodes.
  EXPECT_EQ(a->getNextVisible(), b);
  a->Expand(false);
  EXPECT_EQ(a->getNextVisible(), e1);
  EXPECT_EQ(e1->getNextVisible(), e2);
  EXPECT_EQ(b->getPrevVisible(), e2);
  EXPECT_THROW(tv->Items->Item[6], EStringListError);
}

TEST_F(TreeViewTest, AddFirstInsertAndSortedAdds) {
  tv->Items->AddChildFirst(a, "Keller");
  tv->Items->Insert(b, "Gebäude AB");
  tv->Items->AddFirst(a, "Anbau");
  EXPECT_EQ(Texts(), (std::vector<String>{"Anbau", "Gebäude A", "Keller", "Etage 1", "Raum 101", "Raum 102", "Etage 2",
                                          "Gebäude AB", "Gebäude B"}));
  tv->SortType = stText;  // sorts every level
  EXPECT_EQ(a->Item[2]->Text, "Keller");
  tv->Items->AddChild(a, "Dach");  // new nodes go to their place
  EXPECT_EQ(a->Item[0]->Text, "Dach");
  e2->Text = "Aufzug";  // a renamed node moves
  EXPECT_EQ(a->Item[0], e2);
}

TEST_F(TreeViewTest, SortedAddsKeepEqualTextsInTheirOrder) {
  tv->SortType = stText;
  // In order (each goes to the end), before the others, and equal texts after their equals.
  TTreeNode* erste = tv->Items->AddChild(e2, "Raum 201");
  tv->Items->AddChild(e2, "Raum 202");
  tv->Items->AddChild(e2, "Flur");
  TTreeNode* zweite = tv->Items->AddChild(e2, "raum 201");
  tv->Items->AddChild(e2, "Treppe");
  EXPECT_EQ(e2->Count, 5);
  std::vector<String> texte;
  for (int i = 0; i < e2->Count; ++i) texte.push_back(e2->Item[i]->Text);
  EXPECT_EQ(texte, (std::vector<String>{"Flur", "Raum 201", "raum 201", "Raum 202", "Treppe"}));
  EXPECT_LT(erste->Index, zweite->Index);
}

// Sorted adds of texts that differ only after their first eight letters, by accents, by case or
// by an expansion ("ß" as "ss") go where the collation sorts them, equal texts in their order.
TEST_F(TreeViewTest, SortedAddsAfterRenamesAndDeletesFindTheirPlace) {
  // A sorted add places the text among siblings renamed, deleted or sorted before it.
  auto kinder = [](TTreeNode* p) {
    std::vector<String> v;
    for (int i = 0; i < p->Count; ++i) v.push_back(p->Item[i]->Text);
    return v;
  };
  tv->SortType = stText;
  TTreeNode* wurzel = tv->Items->Add(nullptr, "Wurzel");
  TTreeNode* d = tv->Items->AddChild(wurzel, "d");
  tv->Items->AddChild(wurzel, "b");
  TTreeNode* f = tv->Items->AddChild(wurzel, "f");
  d->Text = "a";
  f->Text = "e";
  tv->Items->Delete(wurzel->Item[1]);
  tv->Items->AddChild(wurzel, "c");
  tv->Items->AddChild(wurzel, "f");
  EXPECT_EQ(kinder(wurzel), (std::vector<String>{"a", "c", "e", "f"}));
  // Renamed while the tree did not sort, then sorted by switching the sort on.
  tv->SortType = stNone;
  TTreeNode* roh = tv->Items->Add(nullptr, "Roh");
  TTreeNode* x = tv->Items->AddChild(roh, "x");
  tv->Items->AddChild(roh, "m");
  x->Text = "a";
  tv->SortType = stText;
  tv->Items->AddChild(roh, "b");
  tv->Items->AddChild(roh, "z");
  EXPECT_EQ(kinder(roh), (std::vector<String>{"a", "b", "m", "z"}));
}

TEST_F(TreeViewTest, SortedAddsOfLongTextsFollowTheCollation) {
  tv->SortType = stText;
  const std::vector<String> texte = {"Rechner 0815 B", "Rechner 0815 a", "Rechner 0815", "Rechner 0815 Ä",
                                     "Rechnerß",       "Rechnerss",      "Rechners",     "rechner 0815 b",
                                     "Rechnerst",      "Rechner 0815 A", "Rechner",      "Rechner 0815 ä"};
  for (const String& t : texte) tv->Items->AddChild(e2, t);
  std::vector<String> erwartet = texte;
  std::stable_sort(erwartet.begin(), erwartet.end(),
                   [](const String& x, const String& y) { return AnsiCompareText(x, y) < 0; });
  std::vector<String> ist;
  for (int i = 0; i < e2->Count; ++i) ist.push_back(e2->Item[i]->Text);
  EXPECT_EQ(ist, erwartet);
}

// Sorted adds inside an update go to the end of their list, which is sorted when its order is next
// read. The same adds, renames, deletes and placed inserts, once inside an update and once outside
// (each add searching its place at once): every kind of reader, during the update and after it, sees
// the same nodes in the same order, equal texts in the order they came.
TEST_F(TreeViewTest, SortedAddsInAnUpdateReadAsAddsOneByOne) {
  // Each node carries its number in Data. Texts equal in the collation ("raum 2" / "Raum 2"), equal
  // in their first eight letters, with accents and expansions, in order and against it.
  const std::vector<String> erste = {
      "Raum 20",        "Flur",    "raum 20",  "Rechner 0815 b", "Ärger",     "Raum 3",         "Argus",
      "Rechner 0815 a", "Raum 20", "Rechnerß", "Dach",           "Rechnerss", "Rechner 0815 Ä", "zz"};
  const std::vector<String> danach = {"Raum 20", "Anbau", "raum 3", "Treppe", "Rechner 0815 a", "B"};
  using Ordnung = std::vector<intptr_t>;
  std::vector<TTreeNode*> alle;  // the nodes of the tree built last, in the order they came
  auto nummern = [](const std::vector<TTreeNode*>& v) {
    Ordnung o;
    for (TTreeNode* n : v) o.push_back(reinterpret_cast<intptr_t>(n->Data));
    return o;
  };
  // The readers: each gives the children of the root w and the roots as it sees them.
  struct Leser {
    const char* name;
    std::function<Ordnung(TTreeView*, TTreeNode*)> lesen;
  };
  // The children of the root w first, the roots after them.
  auto kinderUndWurzeln = [&](TTreeView* t, TTreeNode* w, auto&& kinder) {
    Ordnung o = nummern(kinder(t, w));
    o.push_back(-1);
    for (TTreeNode* r = t->Items->GetFirstNode(); r; r = r->GetNextSibling())
      o.push_back(reinterpret_cast<intptr_t>(r->Data));
    return o;
  };
  const Leser leser[] = {
      {"Item",
       [&](TTreeView* t, TTreeNode* w) {
         return kinderUndWurzeln(t, w, [](TTreeView*, TTreeNode* w) {
           std::vector<TTreeNode*> v;
           for (int i = 0; i < w->Count; ++i) v.push_back(w->Item[i]);
           return v;
         });
       }},
      {"first child, next sibling",
       [&](TTreeView* t, TTreeNode* w) {
         return kinderUndWurzeln(t, w, [](TTreeView*, TTreeNode* w) {
           std::vector<TTreeNode*> v;
           for (TTreeNode* n = w->getFirstChild(); n; n = n->GetNextSibling()) v.push_back(n);
           return v;
         });
       }},
      {"last child, previous sibling",
       [&](TTreeView* t, TTreeNode* w) {
         return kinderUndWurzeln(t, w, [](TTreeView*, TTreeNode* w) {
           std::vector<TTreeNode*> v;
           for (TTreeNode* n = w->GetLastChild(); n; n = n->GetPrevSibling()) v.insert(v.begin(), n);
           return v;
         });
       }},
      {"next child",
       [&](TTreeView* t, TTreeNode* w) {
         return kinderUndWurzeln(t, w, [](TTreeView*, TTreeNode* w) {
           std::vector<TTreeNode*> v;
           for (TTreeNode* n = w->GetFirstChild(); n; n = w->GetNextChild(n)) v.push_back(n);
           return v;
         });
       }},
      {"Index and IndexOf",
       [&](TTreeView* t, TTreeNode* w) {
         return kinderUndWurzeln(t, w, [&](TTreeView*, TTreeNode* w) {
           // The nodes in the order they came, each put at its Index.
           std::vector<TTreeNode*> v(static_cast<size_t>(w->Count));
           for (TTreeNode* n : alle)
             if (n->Parent == w) {
               EXPECT_EQ(w->IndexOf(n), n->Index);
               v[static_cast<size_t>(n->Index)] = n;
             }
           return v;
         });
       }},
      {"depth first (Items->Item, GetNext)",
       [&](TTreeView* t, TTreeNode*) {
         std::vector<TTreeNode*> v;
         for (TTreeNode* n = t->Items->GetFirstNode(); n; n = n->GetNext()) {
           EXPECT_EQ(t->Items->Item[n->AbsoluteIndex], n);
           v.push_back(n);
         }
         return nummern(v);
       }},
      {"rows shown",
       [&](TTreeView* t, TTreeNode* w) {
         w->Expand(false);
         std::vector<TTreeNode*> v;
         for (int y = 0; TTreeNode* n = t->GetNodeAt(5, y); y += TTreeView::RowHeight) v.push_back(n);
         return nummern(v);
       }},
  };
  // Returns the root "Mitte".
  auto bauen = [&](TTreeView* t, bool inUpdate, const Leser* l, std::vector<Ordnung>& gelesen) {
    t->SetBounds(0, 0, 200, 60 * TTreeView::RowHeight);
    t->SortType = stText;
    intptr_t nummer = 0;
    alle.clear();
    auto neu = [&](TTreeNode* eltern, const String& text, bool vorne = false) {
      void* data = reinterpret_cast<void*>(++nummer);
      return alle.emplace_back(vorne ? t->Items->AddChildObjectFirst(eltern, text, data)
                                     : t->Items->AddChildObject(eltern, text, data));
    };
    if (inUpdate) t->Items->BeginUpdate();
    TTreeNode* w = neu(nullptr, "Mitte");
    std::vector<TTreeNode*> kinder;
    for (size_t i = 0; i < erste.size(); ++i) kinder.push_back(neu(w, erste[i], i % 3 == 1));
    for (const char* r : {"Zuletzt", "Anfang", "mitte"}) neu(nullptr, r);
    if (l) gelesen.push_back(l->lesen(t, w));
    // Renamed (placed by its old text first, then moved), deleted, placed by hand, added again.
    kinder[4]->Text = "Raum 20";  // came after its equals, sorted before them
    kinder[5]->Text = "Rechner 0815 a";
    alle.erase(std::find(alle.begin(), alle.end(), kinder[6]));
    t->Items->Delete(kinder[6]);
    alle.push_back(t->Items->InsertObject(kinder[0], "Vor Raum 20", reinterpret_cast<void*>(++nummer)));
    for (const String& d : danach) neu(w, d);
    neu(nullptr, "Anfang");
    if (l) gelesen.push_back(l->lesen(t, w));
    for (const String& d : danach) neu(w, d + " 2", true);
    // A list longer than those sorted by insertion: against the order, equal texts among them.
    TTreeNode* viele = neu(w, "Viele");
    for (int i = 40; i > 0; --i) neu(viele, "Platz " + std::to_string(i % 5));
    if (inUpdate) t->Items->EndUpdate();
    if (l) gelesen.push_back(l->lesen(t, w));
    return w;
  };
  for (const Leser& l : leser) {
    SCOPED_TRACE(l.name);
    std::vector<Ordnung> mitUpdate, einzeln;
    auto* t1 = new TTreeView(form);
    t1->Parent = form;
    bauen(t1, true, &l, mitUpdate);
    auto* t2 = new TTreeView(form);
    t2->Parent = form;
    bauen(t2, false, &l, einzeln);
    ASSERT_EQ(mitUpdate.size(), 3u);
    for (size_t i = 0; i < mitUpdate.size(); ++i) EXPECT_EQ(mitUpdate[i], einzeln[i]) << "read " << i;
    delete t1;
    delete t2;
  }
  // Unread until the update ends, then read once.
  std::vector<Ordnung> keine, danachGelesen[2];
  for (bool inUpdate : {true, false}) {
    auto* t = new TTreeView(form);
    t->Parent = form;
    TTreeNode* w = bauen(t, inUpdate, nullptr, keine);
    danachGelesen[inUpdate].push_back(leser[5].lesen(t, w));
    EXPECT_EQ(w->Count, static_cast<int>(erste.size() + 2 * danach.size() + 1));
    delete t;
  }
  EXPECT_EQ(danachGelesen[0], danachGelesen[1]);
}

// A cleared tree filled again, and a node freed and its room taken: every node shows its own text,
// longer or shorter than the one its room held before.
TEST_F(TreeViewTest, RefilledNodesShowTheirOwnTexts) {
  auto fuellen = [&](const String& vor) {
    std::vector<TTreeNode*> knoten;
    for (int i = 0; i < 40; ++i) knoten.push_back(tv->Items->AddChild(nullptr, vor + std::to_string(i)));
    return knoten;
  };
  tv->Items->Clear();
  fuellen("ein recht langer Knotentext Nummer ");
  for (const String vor : {"kurz ", "ein noch viel längerer Knotentext als der erste Nummer ", ""}) {
    tv->Items->Clear();
    const std::vector<TTreeNode*> knoten = fuellen(vor);
    for (int i = 0; i < 40; ++i) ASSERT_EQ(knoten[i]->Text, vor + std::to_string(i));
  }
  TTreeNode* alt = tv->Items->AddChild(nullptr, "ein langer Text, der gleich frei wird");
  alt->Delete();
  EXPECT_EQ(tv->Items->AddChild(nullptr, "x")->Text, "x");
}

TEST_F(TreeViewTest, RenamedNodesKeepTheirNeighboursTexts) {
  // Texts growing and shrinking across the sizes of their room, up to one beyond the tree's blocks,
  // one with a zero byte: the renamed node shows the new text, its neighbours keep theirs.
  const String vor = String(17, 'v'), nach = String(33, 'n');
  TTreeNode* links = tv->Items->AddChild(b, vor);
  TTreeNode* mitte = tv->Items->AddChild(b, "m");
  TTreeNode* rechts = tv->Items->AddChild(b, nach);
  for (const String& t : {String(), String("k"), String(15, 'a'), String(16, 'b'), String(17, 'c'), String(64, 'd'),
                          String(5000, 'e'), String("x\0y", 3), String(16, 'f'), String("Raum 1")}) {
    mitte->Text = t;
    ASSERT_EQ(mitte->Text, t) << t.size();
    ASSERT_EQ(links->Text, vor) << t.size();
    ASSERT_EQ(rechts->Text, nach) << t.size();
    TTreeNode* neu = tv->Items->AddChild(b, t + "+");
    ASSERT_EQ(neu->Text, t + "+");
    neu->Delete();
  }
  mitte->Text = String(6000, 'g');
  tv->Items->Clear();
  EXPECT_EQ(tv->Items->AddChild(nullptr, String(5000, 'h'))->Text, String(5000, 'h'));
}

TEST_F(TreeViewTest, FreedNodesComeBackFresh) {
  // Nodes freed by Delete or Clear give their room to new ones: a new node has no data, pictures
  // or children of the node that was there before.
  r101->Data = &tv;
  r101->ImageIndex = 3;
  r101->StateIndex = 2;
  tv->Items->AddChild(r101, "Schrank");
  r101->Expand(false);
  tv->Items->Delete(e1);
  EXPECT_EQ(tv->Items->Count, 3);
  for (int runde = 0; runde < 2; ++runde) {
    std::vector<TTreeNode*> neue;
    for (int i = 0; i < 1500; ++i) neue.push_back(tv->Items->AddChild(b, "Platz " + std::to_string(i)));
    EXPECT_EQ(tv->Items->Count, 1503);
    for (TTreeNode* n : neue) {
      ASSERT_EQ(n->Data, nullptr);
      ASSERT_EQ(n->ImageIndex, -1);
      ASSERT_EQ(n->StateIndex, -1);
      ASSERT_FALSE(n->HasChildren);
      ASSERT_FALSE(n->Expanded);
      ASSERT_EQ(n->Parent, b);
    }
    EXPECT_EQ(tv->Items->Item[1502]->Text, "Platz 1499");
    EXPECT_EQ(tv->Items->Item[1502]->AbsoluteIndex, 1502);
    b->DeleteChildren();
    EXPECT_EQ(tv->Items->Count, 3);
  }
  tv->Items->Clear();
  a = tv->Items->Add(nullptr, "Neu");
  EXPECT_EQ(tv->Items->Count, 1);
  EXPECT_EQ(Texts(), std::vector<String>{"Neu"});
  EXPECT_EQ(a->Count, 0);
}

TEST_F(TreeViewTest, EveryNodePropertyReachesItsNode) {
  // The node's proxies keep no pointer: each must sit where its node starts.
  const void* n = r101;
  const void* proxies[] = {&r101->Text,          &r101->Parent,     &r101->Level,         &r101->Index,
                           &r101->Count,         &r101->Item,       &r101->AbsoluteIndex, &r101->HasChildren,
                           &r101->Expanded,      &r101->Selected,   &r101->Focused,       &r101->ImageIndex,
                           &r101->SelectedIndex, &r101->StateIndex, &r101->OverlayIndex,  &r101->IsVisible,
                           &r101->Owner,         &r101->TreeView};
  for (const void* p : proxies) EXPECT_EQ(p, n);
  EXPECT_EQ(r101->Parent, e1);
  EXPECT_EQ(r101->Level, 2);
  EXPECT_EQ(r102->Index, 1);
}

TEST_F(TreeViewTest, DeleteNodesAndSubtrees) {
  void* data = &tv;
  r102->Data = data;
  tv->Items->Delete(e1);
  EXPECT_EQ(tv->Items->Count, 3);
  EXPECT_EQ(a->Count, 1);
  b->Delete();
  EXPECT_EQ(Texts(), (std::vector<String>{"Gebäude A", "Etage 2"}));
  a->DeleteChildren();
  EXPECT_FALSE(a->HasChildren);
  EXPECT_FALSE(a->Expanded);
  tv->Items->Clear();
  EXPECT_EQ(tv->Items->Count, 0);
  EXPECT_EQ(tv->Items->GetFirstNode(), nullptr);
}

TEST_F(TreeViewTest, SelectionEventsAndTheChangeDelay) {
  std::vector<String> log;
  tv->OnChanging = [&](TObject*, TTreeNode* n, bool& allow) {
    log.push_back("changing:" + String(n ? n->Text : String("-")));
    allow = n != b;
  };
  tv->OnChange = [&](TObject* s, TTreeNode* n) {
    EXPECT_EQ(s, tv);
    log.push_back("change:" + String(n ? n->Text : String("-")));
  };

  tv->Selected = r101;  // ChangeDelay 0: at once; the parents open
  EXPECT_EQ(log, (std::vector<String>{"changing:Raum 101", "change:Raum 101"}));
  EXPECT_TRUE(a->Expanded);
  EXPECT_TRUE(e1->Expanded);
  EXPECT_TRUE(r101->Selected);
  log.clear();

  tv->Selected = b;  // refused
  EXPECT_EQ(tv->Selected, r101);
  log.clear();

  tv->ChangeDelay = 50;
  tv->Selected = r102;
  e2->Selected = true;
  EXPECT_EQ(log, (std::vector<String>{"changing:Raum 102", "changing:Etage 2"}));
  Headless()->AdvanceClock(49);
  EXPECT_EQ(log.size(), 2u);
  Headless()->AdvanceClock(1);  // one OnChange for the node the selection rests on
  EXPECT_EQ(log, (std::vector<String>{"changing:Raum 102", "changing:Etage 2", "change:Etage 2"}));
  Headless()->AdvanceClock(500);
  EXPECT_EQ(log.size(), 3u);
}

TEST_F(TreeViewTest, DeletingTheSelectedNodeMovesTheSelection) {
  int changes = 0;
  tv->OnChange = [&](TObject*, TTreeNode*) { ++changes; };
  tv->Selected = r101;
  e1->Delete();  // the selection was inside: the next sibling takes it
  EXPECT_EQ(tv->Selected, e2);
  e2->Delete();  // no sibling left: the parent
  EXPECT_EQ(tv->Selected, a);
  EXPECT_EQ(changes, 3);
  tv->Items->Clear();
  EXPECT_EQ(tv->Selected, nullptr);
  EXPECT_EQ(changes, 3);
}

TEST_F(TreeViewTest, ExpandAndCollapseEvents) {
  std::vector<String> log;
  tv->OnExpanding = [&](TObject*, TTreeNode* n, bool& allow) {
    log.push_back("expanding:" + String(n->Text));
    allow = n != e1;
  };
  tv->OnExpanded = [&](TObject*, TTreeNode* n) { log.push_back("expanded:" + String(n->Text)); };
  tv->OnCollapsing = [&](TObject*, TTreeNode* n, bool&) { log.push_back("collapsing:" + String(n->Text)); };
  a->Expand(true);
  EXPECT_EQ(log, (std::vector<String>{"expanding:Gebäude A", "expanded:Gebäude A", "expanding:Etage 1"}));
  EXPECT_FALSE(e1->Expanded);
  log.clear();
  b->Expand(false);  // no children: nothing happens
  EXPECT_TRUE(log.empty());
  b->HasChildren = true;  // a button before the children exist: OnExpanding may fill them
  tv->OnExpanding = [&](TObject*, TTreeNode* n, bool&) { tv->Items->AddChild(n, "nachgeladen"); };
  b->Expand(false);
  EXPECT_TRUE(b->Expanded);
  EXPECT_EQ(b->Count, 1);

  tv->OnExpanding = nullptr;
  tv->FullExpand();
  EXPECT_TRUE(e1->Expanded);
  tv->Selected = r102;
  tv->FullCollapse();
  EXPECT_FALSE(a->Expanded);
  EXPECT_EQ(tv->Selected, a);  // a hidden selection moves to the collapsed parent
}

TEST_F(TreeViewTest, RowsHitTestAndUserInput) {
  a->Expand(false);
  // Rows: A, Etage 1, Etage 2, B
  EXPECT_EQ(tv->GetNodeAt(150, 0), a);
  EXPECT_EQ(tv->GetNodeAt(5, TTreeView::RowHeight * 2 + 3), e2);
  EXPECT_EQ(tv->GetNodeAt(5, TTreeView::RowHeight * 4 + 3), nullptr);
  EXPECT_EQ(e2->DisplayRect(false), TRect(0, 32, 200, 48));
  TRect text = e2->DisplayRect(true);
  EXPECT_EQ(text.Left, tv->Indent * 2 + 2);
  EXPECT_GT(text.Right, text.Left + 10);

  int clicks = 0, dbl = 0;
  tv->OnClick = [&](TObject*) { ++clicks; };
  tv->OnDblClick = [&](TObject*) { ++dbl; };
  Headless()->Click(tv, text.Left + 3, text.Top + 3);
  EXPECT_EQ(tv->Selected, e2);
  EXPECT_EQ(clicks, 1);

  TRect e1r = e1->DisplayRect(true);
  Headless()->Click(tv, tv->Indent + tv->Indent / 2, e1r.Top + 8);  // the button of Etage 1
  EXPECT_TRUE(e1->Expanded);
  EXPECT_EQ(tv->Selected, e2);

  Headless()->DblClick(tv, e1r.Left + 3, e1r.Top + 3);  // a double click toggles
  EXPECT_EQ(tv->Selected, e1);
  EXPECT_FALSE(e1->Expanded);
  EXPECT_EQ(dbl, 1);

  Headless()->PressKey(tv, VK_DOWN);
  EXPECT_EQ(tv->Selected, e2);
  Headless()->PressKey(tv, VK_LEFT);
  EXPECT_EQ(tv->Selected, a);
  Headless()->PressKey(tv, VK_LEFT);
  EXPECT_FALSE(a->Expanded);
}

TEST_F(TreeViewTest, CustomDrawRunsPerVisibleRow) {
  tv->FullExpand();
  tv->SetBounds(0, 0, 200, 3 * TTreeView::RowHeight);
  tv->TopItem = e1;
  EXPECT_EQ(tv->TopItem, e1);
  tv->Selected = r101;
  std::vector<String> drawn;
  tv->OnCustomDrawItem = [&](TCustomTreeView* s, TTreeNode* n, TCustomDrawState st, bool& def) {
    EXPECT_EQ(s, tv);
    drawn.push_back(String(n->Text) + (st.Contains(cdsSelected) ? "*" : ""));
    if (n->Level == 2) {
      // Self-drawn rows: the handler paints the whole row.
      s->Canvas->Brush->Color = clLime;
      s->Canvas->FillRect(n->DisplayRect(false));
      def = false;
    }
  };
  tv->HideSelection = false;
  TBitmap* img = Headless()->PaintControl(tv);
  EXPECT_EQ(drawn, (std::vector<String>{"Etage 1", "Raum 101*", "Raum 102"}));
  EXPECT_EQ(img->Canvas->Pixels[190][TTreeView::RowHeight + 2], clLime);
  EXPECT_EQ(img->Canvas->Pixels[190][2], ColorToRGB(clWindow));
}

TEST_F(TreeViewTest, AdvancedCustomDrawPaintsAfterTheDefaultRow) {
  tv->SetBounds(0, 0, 200, 3 * TTreeView::RowHeight);
  std::vector<String> stufen;
  tv->OnAdvancedCustomDrawItem = [&](TCustomTreeView* s, TTreeNode* n, TCustomDrawState, TCustomDrawStage stage, bool&,
                                     bool& def) {
    stufen.push_back(String(n->Text) + (stage == cdPrePaint ? ":vor" : ":nach"));
    if (n == b && stage == cdPrePaint) def = false;  // the row is left to the handler: no post stage
    if (n == a && stage == cdPostPaint) {
      // Over the default text: what the handler draws afterwards stays.
      s->Canvas->Brush->Color = clLime;
      s->Canvas->FillRect(n->DisplayRect(true));
    }
  };
  TBitmap* img = Headless()->PaintControl(tv);
  EXPECT_EQ(stufen, (std::vector<String>{"Gebäude A:vor", "Gebäude A:nach", "Gebäude B:vor"}));
  const TRect r = a->DisplayRect(true);
  EXPECT_EQ(img->Canvas->Pixels[r.Left + 3][r.Top + 8], clLime);
}
TEST_F(TreeViewTest, ImagesBeforeTheText) {
  TImageList images;  // 16 x 16: red, blue
  for (TColor col : {clRed, clBlue}) {
    TBitmap bmp;
    bmp.SetSize(16, 16);
    bmp.Canvas->Brush->Color = col;
    bmp.Canvas->FillRect(TRect(0, 0, 16, 16));
    images.Add(&bmp, nullptr);
  }
  tv->Images = &images;
  a->ImageIndex = 0;
  a->SelectedIndex = 1;
  b->ImageIndex = 0;
  EXPECT_EQ(b->DisplayRect(true).Left, tv->Indent + 16 + 1 + 2);
  tv->Selected = a;
  TBitmap* img = Headless()->PaintControl(tv);
  const int x = tv->Indent + 8;
  EXPECT_EQ(img->Canvas->Pixels[x][8], clBlue);  // selected: SelectedIndex
  EXPECT_EQ(img->Canvas->Pixels[x][TTreeView::RowHeight + 8], clRed);
}

}  // namespace
