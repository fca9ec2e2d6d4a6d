// The desktop's keychain for the passwords of database servers (src/keychain): a password
// given once is found again in later runs, never in a document. Without QtKeychain in the build,
// or without a keychain service answering (a machine without a desktop session), nothing is
// kept and every call says so.
#pragma once

#include <QString>

#include <optional>

namespace quill::keychain {

// True when the program was built with QtKeychain.
bool builtIn();
// The password kept under key; nothing when none is or no keychain answers.
std::optional<QString> readPassword(const QString &key);
// Keeps password under key; false when no keychain took it.
bool writePassword(const QString &key, const QString &password);
void deletePassword(const QString &key);

} // namespace quill::keychain
