#pragma once
// Exceptions of the platform layer. `Message` holds CP1252 text as shown to the user.
#include <exception>

#include "platform/vcl/core/types.h"

class Exception : public std::exception {
 public:
  explicit Exception(String msg) : Message(std::move(msg)) {}
  const char* what() const noexcept override { return Message.c_str(); }
  String Message;
};

class EConvertError : public Exception {
  using Exception::Exception;
};
class EStringListError : public Exception {
  using Exception::Exception;
};
class EInOutError : public Exception {
  using Exception::Exception;
};
class EFOpenError : public EInOutError {
  using EInOutError::EInOutError;
};
class EFCreateError : public EInOutError {
  using EInOutError::EInOutError;
};
class EDatabaseError : public Exception {
  using Exception::Exception;
};
