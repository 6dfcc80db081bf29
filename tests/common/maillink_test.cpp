// The support mail link: address, subject and every line of the body percent-encoded, the lines
// ended as the program writes them.
#include "common/maillink.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

TEST(MailLink, EncodesTheAddressTheSubjectAndEachLineOfTheBody) {
  const String betreff = "mailto:s@t.de?subject=%5BIhre%20Anfrage%5D&body=";
  // Two line feeds, so a blank line separates the heading from this fixed sentence.
  const String nachricht = "%0A%0AIhre%20Nachricht%20an%20uns%3A";
  // Each entry of `danach` adds one %0A and its encoded text: {"?"} gives %0A%3F, {""} a bare %0A,
  // {} nothing. A CR LF inside `kopf` stays %0D%0A, whatever line end is passed.
  const struct {
    const char* adresse;
    const char* kopf;
    std::initializer_list<String> danach;
    String link;
  } faelle[] = {
      {"s@t.de", "Velorin", {}, "Velorin%0A%0AIhre%20Nachricht%20an%20uns%3A"},
      {"s@t.de", "Velorin 6 (1.01.1703)", {"?"}, "Velorin%206%20%281.01.1703%29" + nachricht + "%0A%3F"},
      {"s@t.de", "Gerätepaß", {}, "Ger%C3%A4tepa%C3%9F" + nachricht},
      {"s@t.de", "a&b?c#d%e", {}, "a%26b%3Fc%23d%25e" + nachricht},
      {"s@t.de", "a\r\nb", {"x\ny"}, "a%0D%0Ab" + nachricht + "%0Ax%0Ay"},
      {"s@t.de", "", {""}, nachricht + "%0A"},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(maillink::Anfrage(f.adresse, f.kopf, f.danach, maillink::kLF), betreff + f.link) << f.kopf;
}

TEST(MailLink, KeepsTheAtSignOfTheAddressAndEncodesEverythingElseThatCouldEndIt) {
  const struct {
    const char* adresse;
    const char* link;
  } faelle[] = {
      {"", "mailto:?subject="},
      {"support@ternwick.de", "mailto:support@ternwick.de?subject="},
      {"a b@x.de", "mailto:a%20b@x.de?subject="},
      {"a?cc=b@x.de", "mailto:a%3Fcc%3Db@x.de?subject="},
      {"a&b#c%d@x.de", "mailto:a%26b%23c%25d@x.de?subject="},
      {"Jörg@x.de", "mailto:J%C3%B6rg@x.de?subject="},
  };
  // rfind from position 0 can match only at the start, so subject and body are not compared here.
  for (const auto& f : faelle)
    EXPECT_EQ(maillink::Anfrage(f.adresse, "", {}, maillink::kLF).rfind(f.link, 0), 0u) << f.adresse;
}

}  // namespace
