// The names that do not compile where the glue source puts them, generated
// by tools/gen_clashing_names.py into clashing_names_table.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "text/text.h"
#include "text/text_hash.h"

namespace quillstem {

// One set of names, laid out for look-ups that are mostly misses.
struct ClashingNameTable {
  // In byte order.
  std::span<const TextView> names;
  // Open addressing over a power-of-two number of slots, probed from the
  // low bits of the name's HashCodes onwards: 0 is a free slot, any other
  // value the index into `names` plus one.
  std::span<const std::uint32_t> slots;
  // One byte per pair of first codes, a byte rather than a bit so that the
  // test is one load: byte (a | b << 8) is 1 when a name starts with a and
  // b, and every byte (a | b << 8) when a name is just a (a name of none
  // sets byte 0). The pair is the number a little-endian load of a name's
  // first two codes reads, whatever follows a name of one code.
  std::span<const std::uint8_t> firstPairs;
  // 8,192 bits, one per last code and length: bit (c << 5 | min(length, 31))
  // is set when a name of that length ends with c.
  std::span<const std::uint32_t> lastCodes;
  // A filter of 16 bits or more per name, a power of two of them: each name
  // sets the two bits that the low and the high half of its HashEnds pick.
  // The two tests above let through many ordinary names that share a listed
  // name's first codes, last code and length (enable, RenderStream), which
  // this rules out before a probe.
  std::span<const std::uint64_t> filter;
};

// Function names whose pointer variable, its lookup, its NULL test or a call
// through it fails to compile.
extern const ClashingNameTable kClashingFunctionNames;
// Pointer type names, without their leading "LP", for which the typedef line
// or a variable of the type fails to compile: CONTEXT for LPCONTEXT.
extern const ClashingNameTable kClashingPointerTypeNames;
// Parameter names that fail to compile in the typedef line (macros, mostly).
extern const ClashingNameTable kClashingParameterNames;
// Parameter names that compile in the typedef line but not where a string
// result's wrapper passes them on (macros that stand for nothing, or for a
// calling convention: IN, OPTIONAL, far, WINAPI).
extern const ClashingNameTable kClashingArgumentNames;

}  // namespace quillstem
