#pragma once
// One copy of the program at a time for each folder of settings: two copies that save
// to one file would each write over what the other saved.

#include <QByteArray>
#include <memory>

namespace fw {

class OneCopy {
 public:
  virtual ~OneCopy() = default;

  // Claims `key` (the folder the settings live in, by the bytes the system names it with)
  // for this process, for as long as the result lives; while it does, a later start with
  // the same key makes this copy's front window come forward. Nothing when another copy
  // of this user's holds the key and has answered that it comes forward: this one should
  // end. Where no claim can be made (the system refuses, another user's program holds the
  // key, or the holding copy does not answer within a few seconds, being stopped or hung),
  // the copy runs unguarded. Needs a QApplication.
  static std::unique_ptr<OneCopy> Claim(const QByteArray& key);

 protected:
  OneCopy() = default;
};

}  // namespace fw
