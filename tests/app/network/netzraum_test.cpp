// The ping panel with the system's pinger and resolver in the network rig: three real replies from
// the test host and from ::1, a time-out from an absent host, names from the rig's hosts file.
#include "../foundation/foundation_fixture.h"
#include "app/network/netzpanel.h"
#include "platform/net/ping.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "support/netns.h"

using namespace velorin6;

namespace {

class NetzpanelImNetzraum : public FoundationTest {
 protected:
  void SetUp() override {
    // Before anything starts a thread.
    ASSERT_EQ(netzraum::Aufbauen(), "");
    FoundationTest::SetUp();
    NetzwerkzeugeEinrichten(Form1);
  }
  template <class T>
  T* Teil(const char* name) {
    return dynamic_cast<T*>(Form1->FindComponent(name));
  }
  String Log() { return Teil<TRichEdit>("frm1_rtfN_Info")->Lines->Text(); }
  static size_t Anzahl(const String& text, const String& was) {
    size_t n = 0;
    for (size_t p = text.find(was); p != String::npos; p = text.find(was, p + 1)) ++n;
    return n;
  }
};

TEST_F(NetzpanelImNetzraum, TheTestHostAndLoopbackAnswerThreeTimes) {
  const struct {
    const char* Host;
    int Version;  // item of the version combo
    const char* Von;
  } ziele[] = {{"testhost", 0, "von IP  : 192.0.2.2"}, {"::1", 1, "von IP  : ::1"}};
  for (const auto& z : ziele) {
    SCOPED_TRACE(z.Host);
    Teil<TEdit>("frm1_edN_HostAdr")->Text = z.Host;
    Teil<TComboBox>("frm1_cbN_IpVersion")->ItemIndex = z.Version;
    Teil<TImage>("frm1_imgN_Befehl")->Tag = 0;
    Teil<TImage>("frm1_imgN_Befehl")->OnClick(nullptr);
    EXPECT_EQ(Anzahl(Log(), z.Von), 3u) << Log();
    EXPECT_EQ(Teil<TLabel>("frm1_lblN_Rueckgabe")->Caption(), "ok");
    Teil<TRichEdit>("frm1_rtfN_Info")->Clear();
  }
}

TEST_F(NetzpanelImNetzraum, AnAbsentHostTimesOutAndNamesComeFromTheHostsFile) {
  EXPECT_EQ(IpFunktionen(1, 1, "abwesend", "Id_IPv4"), "ok");
  EXPECT_EQ(Anzahl(Log(), "Message : Timeout"), 1u) << Log();
  EXPECT_EQ(IpFunktionen(0, 0, "testhost2", "Id_IPv4"), "192.0.2.3");
  EXPECT_EQ(IpFunktionen(0, 0, "nirgends.invalid", "Id_IPv4"), "<Error - nicht ermittelbar>");
  EXPECT_EQ(IpAdresse("testhost"), "192.0.2.2");
}

}  // namespace
