// A shared library opened at run time, so that the program starts on a machine without it.
#pragma once

class SharedLibrary {
  public:
    // Empty when the library cannot be opened.
    explicit SharedLibrary(const char* name);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool IsOpen() const { return handle_ != nullptr; }

    // The address of an exported function, or null when it is missing (or nothing is open).
    template <typename Function>
    Function* Find(const char* symbol) const {
        return reinterpret_cast<Function*>(Address(symbol));
    }

  private:
    void* Address(const char* symbol) const;
    void* handle_;
};
