// The least of the Monkey runtime's String that the generated glue source
// needs: an empty String, one made from a C string (one code per character,
// as the runtime's own does), a nested CString<C> holding a NUL-terminated
// copy, convertible to const C* so it can be handed straight to an LPCTSTR
// parameter, and the ToCString<C>() that makes one. Chars() lets the proof
// read a String back.
#ifndef QUILLSTEM_DLL_PROOF_MONKEY_STRING_H
#define QUILLSTEM_DLL_PROOF_MONKEY_STRING_H

#include <string>
#include <utility>

class String {
 public:
  template <class C>
  class CString {
   public:
    explicit CString(std::basic_string<C> chars) : chars_(std::move(chars)) {}
    operator const C*() const { return chars_.c_str(); }

   private:
    std::basic_string<C> chars_;
  };

  String() = default;
  template <class C>
  String(const C* chars) : chars_(chars) {}

  const std::string& Chars() const { return chars_; }

  template <class C>
  CString<C> ToCString() const {
    return CString<C>(std::basic_string<C>(chars_.begin(), chars_.end()));
  }

 private:
  std::string chars_;
};

#endif
