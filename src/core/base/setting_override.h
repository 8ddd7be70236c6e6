// A setting given another value for the life of a scope.
#pragma once

// A setting given another value while it lives, and put back on every way out.
template <typename T>
struct SettingOverride {
  T& ref;
  T saved;
  SettingOverride(T& setting, T value) : ref(setting), saved(setting) { setting = value; }
  ~SettingOverride() { ref = saved; }
  SettingOverride(const SettingOverride&) = delete;
  SettingOverride& operator=(const SettingOverride&) = delete;
};
