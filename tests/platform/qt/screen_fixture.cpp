#include "screen_fixture.h"

#include <QDir>
#include <QMessageBox>
#include <cstdlib>

namespace screentest {

namespace {

int g_argc = 1;
char g_arg0[] = "test_qt";
char* g_argv[] = {g_arg0, nullptr};
vcl::qt::ScreenBackend* g_backend = nullptr;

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
  }
  void TearDown() override {
    vcl::SetBackend(nullptr);
    delete g_backend;
    g_backend = nullptr;
  }
};

[[maybe_unused]] ::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace

vcl::qt::ScreenBackend& Backend() { return *g_backend; }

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

void ScreenTest::CloseModal(std::string& texts, bool boxesOnly) {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal) return;
  auto* box = qobject_cast<QMessageBox*>(modal);
  if (box) texts += box->text().toStdString() + "; ";
  if (box || !boxesOnly) modal->close();
}

QImage ScreenTest::Shot(const TCustomForm* form, const char* name) {
  Settle();
  QImage image = vcl::qt::GrabForm(form);
  QDir().mkpath(QStringLiteral(VELORIN_BUILD_DIR "/screens"));
  image.save(QStringLiteral(VELORIN_BUILD_DIR "/screens/") + QLatin1String(name) + QStringLiteral(".png"), "PNG");
  return image;
}

}  // namespace screentest
