.lib "quillstem.dll"
; names that compile where the glue stands but mean something else there
; function-like macros that take the call, which never reaches the library:
; they give back their argument or a constant
TEXT%(v%):"TextOf"
__TEXT%(v%):"UnderTextOf"
API_SET%(v%):"ApiSetOf"
__INT16_C%(v%):"Int16COf"
__gthrw_%(v%):"GthrwOf"
NTDDI_VERSION_FROM_WIN32_WINNT%(v%):"NtddiOf"
PROBE_ALIGNMENT%(v%):"ProbeAlignmentOf"
; and macros whose value does not convert where the result is used
GetFreeSpace%(v%):"FreeSpaceOf"
SetSysModalWindow%(v%):"SysModalOf"
___GLIBCXX_UNUSED_PARAM%(v%):"UnusedParamOf"
; type words taken for the parameter's type: 16 bits, or 64 bits wide, which
; moves every argument after it
Widths%(__int16%, __int64%, hyper%, MIDL_uhyper%, _Complex%, last%):"Widths"
; macros for a pragma, which take a string result's wrapper's argument away
Simd$(_PSTL_PRAGMA_SIMD%, _PSTL_PRAGMA_DECLARE_SIMD%):"Simd"
