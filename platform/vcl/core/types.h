#pragma once
// Basic types shared by the whole platform layer.
#include <cstdint>
#include <string>

// Text inside the programs is Windows-1252 bytes (see cp1252.h for the boundaries).
using String = std::string;
using AnsiString = std::string;

// Days since 30.12.1899, fraction = time of day (as in the VCL).
using TDateTime = double;

// Root of every platform object that can be stored in a list's Objects or passed as a Sender.
class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;
};

#include <functional>
// The standard event: the control (or nullptr when a handler is called directly) that caused it.
using TNotifyEvent = std::function<void(TObject* Sender)>;
