#include "screen_fixture.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/qt/text.h"
#include "platform/vcl/forms/backend.h"

namespace screentest {

namespace {

int g_argc = 1;
char g_arg0[] = "test_qt";
char* g_argv[] = {g_arg0, nullptr};
vcl::qt::ScreenBackend* g_backend = nullptr;

// A modal window that stays open this long was answered by nobody: no test expected it. Generous,
// so that a test's own answering under a loaded machine is never cut short; it only costs time
// when a test is failing anyway.
int g_fristMs = 10000;

// Watches the modal windows while the tests run: a box or dialog that no answering of the test
// closes in time is noted and closed, as a user would close it, so that the test goes on instead
// of waiting for ever; the test fails at its end (Wache's listener).
class Modalwache : public QObject {
 public:
  Modalwache() {
    takt_.setInterval(100);
    connect(&takt_, &QTimer::timeout, this, [this] { Pruefen(); });
    takt_.start();
  }
  std::vector<std::string> Unerwartet;

 private:
  void Pruefen() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != offen_) {
      offen_ = modal;
      seit_.start();
      return;
    }
    if (!modal || seit_.elapsed() < g_fristMs) return;
    std::string was = "\"" + modal->windowTitle().toStdString() + "\"";
    if (auto* box = qobject_cast<QMessageBox*>(modal)) was += ": \"" + box->text().toStdString() + "\"";
    Unerwartet.push_back(was);
    offen_ = nullptr;
    // A Yes/No box has no cancel result and ignores a close: its default button ends it.
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      QAbstractButton* knopf = box->escapeButton();
      if (!knopf) knopf = box->defaultButton();
      if (knopf) {
        knopf->click();
        return;
      }
    }
    if (auto* dialog = qobject_cast<QDialog*>(modal))
      dialog->reject();
    else
      modal->close();
  }
  QTimer takt_;
  QPointer<QWidget> offen_;
  QElapsedTimer seit_;
};

Modalwache* g_wache = nullptr;

// Texts of boxes a test's timer closed and nobody read (from each Boxtexte that went).
std::vector<std::string> g_ungelesen;

class Wache : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    if (g_wache) g_wache->Unerwartet.clear();
    g_ungelesen.clear();
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    for (const std::string& t : g_ungelesen)
      ADD_FAILURE() << "a message box was closed by the test's timer but its text never read: \""
                    << vcl::qt::ToQt(t).toStdString() << "\"";
    g_ungelesen.clear();
    if (!g_wache) return;
    for (const std::string& w : g_wache->Unerwartet)
      ADD_FAILURE() << "a modal window no test answered was closed after " << g_fristMs << " ms: " << w;
    g_wache->Unerwartet.clear();
  }
};

class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    auto unset = [](const char* name) {
      const char* v = std::getenv(name);
      return !v || !*v;
    };
    if (unset("QT_QPA_PLATFORM") && unset("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    g_backend = new vcl::qt::ScreenBackend(g_argc, g_argv);
    vcl::SetBackend(g_backend);
    g_wache = new Modalwache;
  }
  void TearDown() override {
    delete g_wache;
    g_wache = nullptr;
    vcl::SetBackend(nullptr);
    delete g_backend;
    g_backend = nullptr;
  }
};

[[maybe_unused]] ::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new QtEnvironment);
[[maybe_unused]] const bool g_listener = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new Wache);
  return true;
}();

}  // namespace

vcl::qt::ScreenBackend& Backend() { return *g_backend; }

int WachfristSetzen(int ms) {
  const int vorher = g_fristMs;
  g_fristMs = ms;
  return vorher;
}

std::vector<std::string> UnbeantworteteNehmen() {
  std::vector<std::string> out;
  if (g_wache) out.swap(g_wache->Unerwartet);
  return out;
}

std::vector<std::string> UngeleseneNehmen() {
  std::vector<std::string> out;
  out.swap(g_ungelesen);
  return out;
}

Boxtexte::~Boxtexte() {
  for (size_t i = 0; i < texte_.size(); ++i)
    if (!gelesen_[i]) g_ungelesen.push_back(texte_[i]);
}

void Boxtexte::Aufnehmen(QMessageBox* box) {
  if (!box || box == letzte_) return;
  letzte_ = box;
  Hinzu(vcl::qt::FromQt(box->text()));  // CP1252 as the program's own texts and the test's literals
  fehler_.back() = box->icon() == QMessageBox::Critical;
}

void Boxtexte::Hinzu(std::string text) {
  texte_.push_back(std::move(text));
  fehler_.push_back(false);
  gelesen_.push_back(false);
}

std::vector<std::string> Boxtexte::Fehlerboxen() const {
  std::vector<std::string> out;
  for (size_t i = 0; i < texte_.size(); ++i)
    if (fehler_[i]) out.push_back(texte_[i]);
  return out;
}

std::string Boxtexte::Verbunden() const {
  std::string alle;
  for (const std::string& t : texte_) alle += t + "; ";
  return alle;
}

size_t Boxtexte::find(const std::string& teil) const {
  for (size_t i = 0; i < texte_.size(); ++i)
    if ((texte_[i] + "; ").find(teil) != std::string::npos) gelesen_[i] = true;
  return Verbunden().find(teil);
}

bool Boxtexte::empty() const {
  const bool alleGelesen = std::find(gelesen_.begin(), gelesen_.end(), false) == gelesen_.end();
  gelesen_.assign(gelesen_.size(), true);
  return alleGelesen;
}

std::string Boxtexte::Alle() const {
  gelesen_.assign(gelesen_.size(), true);
  return Verbunden();
}

std::ostream& operator<<(std::ostream& os, const Boxtexte& t) {
  return os << vcl::qt::ToQt(t.Verbunden()).toStdString();
}

void ScreenTest::TearDown() {
  Application->ResetState();
  Settle();
}

QWidget* ScreenTest::W(const TControl* c) { return vcl::qt::CurrentScreen()->WidgetOf(c); }

void ScreenTest::Settle() {
  Backend().Sync();
  QCoreApplication::processEvents();
  // Widgets of freed controls go once the event loop is back at its top; a test has no loop.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  Backend().Sync();
}

QWidget* ScreenTest::Surface(const TControl* c) {
  QWidget* w = W(c);
  if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) return area->viewport();
  return w;
}

void ScreenTest::Wheel(const TControl* c, int delta) {
  QWidget* w = Surface(c);
  if (!w) {
    ADD_FAILURE() << "no widget shows " << std::string(c->Name());
    return;
  }
  const QPointF at(w->width() / 2.0, w->height() / 2.0);
  QWheelEvent wheel(at, w->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                    false);
  QApplication::sendEvent(w, &wheel);
  Settle();
}

void ScreenTest::Tick(TTimer* timer) {
  if (!timer->Running()) {
    ADD_FAILURE() << "the timer " << std::string(timer->Name()) << " does not run";
    return;
  }
  timer->Enabled = false;
  timer->Enabled = true;
  try {
    timer->Timer();
  } catch (...) {
    Application->HandleException(timer);
  }
  Settle();
}

void ScreenTest::Elapse(int ms) {
  Settle();
  const int64_t ende = vcl::CurrentBackend().Clock() + ms;
  while (Application->FireNextDueTimer(ende)) {
    Application->CheckSynchronize();
    Application->RunPosted();
    Settle();
  }
}

void ScreenTest::CloseModal(Boxtexte& texts, bool boxesOnly) {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal) return;
  auto* box = qobject_cast<QMessageBox*>(modal);
  texts.Aufnehmen(box);
  if (box || !boxesOnly) modal->close();
}

QImage ScreenTest::Shot(QWidget* widget, const char* name) {
  QImage image = widget->grab().toImage();
  QDir().mkpath(QStringLiteral(VELORIN_BUILD_DIR "/screens"));
  image.save(QStringLiteral(VELORIN_BUILD_DIR "/screens/") + QLatin1String(name) + QStringLiteral(".png"), "PNG");
  return image;
}

QImage ScreenTest::Shot(const TCustomForm* form, const char* name) {
  Settle();
  QImage image = vcl::qt::GrabForm(form);
  QDir().mkpath(QStringLiteral(VELORIN_BUILD_DIR "/screens"));
  image.save(QStringLiteral(VELORIN_BUILD_DIR "/screens/") + QLatin1String(name) + QStringLiteral(".png"), "PNG");
  return image;
}

}  // namespace screentest
