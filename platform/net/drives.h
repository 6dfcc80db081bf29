#pragma once
// Drive letters for network shares. Letter X is the symbolic link <drive folder>/X that leads to
// the folder where a share is mounted; a letter is in use while its link leads to an existing
// folder. Shares are mounted for the desktop's user with `gio mount smb://host/share` through the
// launcher, so no password or account ever stands on a command line.
#include <vector>

#include "platform/vcl/core/types.h"

// The folder of the drive links, with a trailing "/": $XDG_DATA_HOME (else ~/.local/share) +
// "/velorin/laufwerke/", unless set for tests.
String DriveLetterFolder();
void SetDriveLetterFolderForTests(const String& folder);

// The letters in use, upper case, in alphabetical order.
std::vector<char> LogicalDriveLetters();

// The folder where gvfs mounts smb://host/share for this user.
String ShareMountFolder(const String& host, const String& share);

// The argument vector that mounts the share: `gio mount smb://host/share` with the share name
// percent-encoded; empty when the host is no host name or address or the share name is empty or
// holds "/", "\" or a control character.
std::vector<String> ShareMountArgv(const String& host, const String& share);

// Mounts the share (waited for, at most timeoutMs) and links `letter` to it. False with a German
// reason in `error` when the share is refused, the mount fails or the letter's place is taken by
// anything but a dangling link.
bool ConnectShare(const String& host, const String& share, char letter, int timeoutMs, String& error);
