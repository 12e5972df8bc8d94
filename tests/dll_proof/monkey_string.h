// The least of the Monkey runtime's String that the generated glue source
// needs: an empty String, one made from a C string (each character copied
// into one 16-bit code, as the runtime's own does: a signed char from 128 up
// becomes a code from 65,408 up, an unsigned one the code of its byte), a
// nested CString<C> holding a NUL-terminated copy of the codes' low bits,
// convertible to const C* so it can be handed straight to an LPCTSTR
// parameter, and the ToCString<C>() that makes one. Chars() and Codes() let
// the proof read a String back.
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
  String(const C* chars) {
    for (; *chars != 0; ++chars) codes_.push_back(static_cast<char16_t>(*chars));
  }

  // The codes' low bytes, for Strings of ASCII.
  std::string Chars() const { return std::string(codes_.begin(), codes_.end()); }
  const std::u16string& Codes() const { return codes_; }

  template <class C>
  CString<C> ToCString() const {
    std::basic_string<C> chars;
    for (char16_t code : codes_) chars.push_back(static_cast<C>(code));
    return CString<C>(std::move(chars));
  }

 private:
  std::u16string codes_;
};

#endif
