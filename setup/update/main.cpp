// Update_KX6: on a display its window appears through the Qt backend; without one it runs on the
// headless backend.
#include "platform/qt/run.h"
#include "setup/update/updateform.h"

int main(int argc, char** argv) { return vcl::qt::RunOnScreenIfDisplay(argc, argv, updatekx6::UpdaterStart); }
