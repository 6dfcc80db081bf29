#include "common/passwords.h"

#include <gtest/gtest.h>
#include <sodium.h>

namespace {

TEST(Passwords, HashIsSaltedAndVerifies) {
  const String pw = "Gerät#Lager1";  // CP1252 bytes
  const String h1 = passwords::Hash(pw);
  const String h2 = passwords::Hash(pw);
  EXPECT_TRUE(passwords::IsHash(h1));
  EXPECT_EQ(h1.rfind("$argon2id$", 0), 0u);
  EXPECT_NE(h1, h2) << "every hash gets its own salt";
  EXPECT_EQ(h1.find('|'), String::npos) << "a hash must fit into a pipe record field";
  EXPECT_EQ(h1.find(pw), String::npos);

  const auto ok = passwords::Check(h1, pw);
  EXPECT_TRUE(ok.Accepted);
  EXPECT_FALSE(ok.NeedsRewrite);
  for (const String wrong : {"gerät#Lager1", "Gerät#Lager1 ", ""}) {
    const auto r = passwords::Check(h1, wrong);
    EXPECT_FALSE(r.Accepted) << wrong;
    EXPECT_FALSE(r.NeedsRewrite) << wrong;
  }
}

TEST(Passwords, OlderRecordIsAcceptedOnceAndUpgraded) {
  // Field 2 of a record from an older installation holds the password itself.
  const String oldField = "kunde1";
  EXPECT_FALSE(passwords::IsHash(oldField));
  const auto r = passwords::Check(oldField, "kunde1");
  EXPECT_TRUE(r.Accepted);
  EXPECT_TRUE(r.NeedsRewrite);
  for (const String wrong : {"Kunde1", "kunde", "kunde12", ""})
    EXPECT_FALSE(passwords::Check(oldField, wrong).Accepted) << wrong;
  EXPECT_FALSE(passwords::Check("", "").Accepted) << "an empty stored password never matches";

  // The field written back when the file is next saved: the old password no longer stands in it,
  // and the next login needs no further rewrite.
  const String newField = passwords::Hash("kunde1");
  const auto again = passwords::Check(newField, "kunde1");
  EXPECT_TRUE(again.Accepted);
  EXPECT_FALSE(again.NeedsRewrite);
  EXPECT_FALSE(passwords::Check(newField, "$argon2id$").Accepted);
}

TEST(Passwords, WeakerHashIsRewrittenAndBrokenHashRefused) {
  ASSERT_GE(sodium_init(), 0);
  char weak[crypto_pwhash_argon2id_STRBYTES];
  ASSERT_EQ(crypto_pwhash_argon2id_str(weak, "abcd", 4, crypto_pwhash_argon2id_OPSLIMIT_MIN,
                                       crypto_pwhash_argon2id_MEMLIMIT_MIN),
            0);
  const auto r = passwords::Check(weak, "abcd");
  EXPECT_TRUE(r.Accepted);
  EXPECT_TRUE(r.NeedsRewrite);
  EXPECT_FALSE(passwords::Check(weak, "abce").NeedsRewrite);

  // A damaged hash is neither accepted nor taken for an old clear password.
  const String broken = "$argon2id$v=19$m=65536,t=2,p=1$kaputt";
  EXPECT_TRUE(passwords::IsHash(broken));
  EXPECT_FALSE(passwords::Check(broken, broken).Accepted);
}

}  // namespace
