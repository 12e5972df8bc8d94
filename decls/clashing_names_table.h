// The names that do not compile where the glue source puts them, generated
// by tools/gen_clashing_names.py into clashing_names_table.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "text/byte_search.h"
#include "text/text.h"

namespace quillstem {

// One set of names, laid out for look-ups that are mostly misses.
struct ClashingNameTable {
  // In byte order.
  std::span<const TextView> names;
  // Open addressing over a power-of-two number of slots, probed from
  // ClashingNameHash onwards: 0 is a free slot, any other value the index
  // into `names` plus one.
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
  // sets the two bits that the low and the high half of its NameFilterHash
  // pick. The two tests above let through many ordinary names that share a
  // listed name's first codes, last code and length (enable, RenderStream),
  // which this rules out before a hash of the whole name and a probe.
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

// The filter's hash, from the name's first and last eight codes (fewer for a
// shorter name) and its length; the generator hashes so too.
constexpr std::uint64_t NameFilterHash(TextView name) {
  const std::size_t size = name.size();
  const std::size_t edge = size < 8 ? size : 8;
  std::uint64_t hash = (LoadCodes(name.data(), edge) ^ size * 0x9E3779B97F4A7C15u) * 0xBF58476D1CE4E5B9u;
  hash ^= hash >> 32;
  hash = (hash ^ LoadCodes(name.data() + size - edge, edge)) * 0x94D049BB133111EBu;
  // A product's low bits come from its factors' low bits alone, and a long
  // name's last code is in the high byte of its last word: the shift and
  // the product after it carry it, and every code, into both halves.
  hash ^= hash >> 29;
  hash *= 0xFF51AFD7ED558CCDu;
  return hash ^ hash >> 32;
}

// 32-bit FNV-1a, which the generator uses too.
constexpr std::uint32_t ClashingNameHash(TextView name) {
  std::uint32_t hash = 2166136261u;
  for (char code : name) hash = (hash ^ static_cast<unsigned char>(code)) * 16777619u;
  return hash;
}

}  // namespace quillstem
