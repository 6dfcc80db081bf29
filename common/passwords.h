#pragma once
// Password hashes for the user files of every program of the system.
//
// A user record keeps, in the field that used to hold the password, a salted Argon2id hash in
// libsodium's text form ("$argon2id$v=19$m=...,t=...,p=1$salt$hash"). The hash uses only letters,
// digits and "$,=+/", so it never holds the field separator "|". A record from an older
// installation still holds the password itself: its password is accepted once at login, and the
// record is stored with a hash the next time the user file is written.
#include "platform/vcl/core/types.h"

namespace passwords {

// What the login dialog learns from a check.
struct CheckResult {
  bool Accepted = false;      // the entered password is the user's password
  bool NeedsRewrite = false;  // accepted, but the stored field must be replaced by Hash(entered)
                              // (an older record, or a hash made with weaker limits)
};

// True when the stored field is a password hash of this module's kind (not an old clear password).
bool IsHash(const String& storedField);

// A new hash of the password with a fresh random salt: the field to store in place of the password.
// Throws std::runtime_error (without the password in its text) when no hash can be made.
String Hash(const String& password);

// Checks an entered password against the stored field of a user record. A hash is verified; any
// other field is an older record's password and must match byte for byte.
CheckResult Check(const String& storedField, const String& entered);

}  // namespace passwords
