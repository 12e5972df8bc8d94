#!/usr/bin/env python3
"""Reads the resources back out of a Windows build of the converter.

  check_resources.py EXE VERSION ARCHITECTURE [LLVM_READOBJ]

ARCHITECTURE is the manifest's name for it: amd64 or x86. The resources are
taken from llvm-readobj's dump of the executable, so what is checked is what
the file holds, not what the build meant to put there. Exits 1 with one line
per fault.
"""
import re
import subprocess
import struct
import sys
import xml.etree.ElementTree as ElementTree

RT_VERSION = 16
RT_MANIFEST = 24
ASM_V1 = "urn:schemas-microsoft-com:asm.v1"
ASM_V3 = "urn:schemas-microsoft-com:asm.v3"
COMPATIBILITY = "urn:schemas-microsoft-com:compatibility.v1"
SETTINGS_2005 = "http://schemas.microsoft.com/SMI/2005/WindowsSettings"
SETTINGS_2016 = "http://schemas.microsoft.com/SMI/2016/WindowsSettings"
# Vista, 7, 8, 8.1, 10 and 11.
SUPPORTED_OS = {
    "{e2011457-1546-43c5-a5fe-008deee3d3f0}",
    "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",
    "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",
    "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",
    "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",
}


def resources(exe, readobj):
    """Maps each resource type id to the data of its entries."""
    dump = subprocess.run([readobj, "--coff-resources", exe], check=True, capture_output=True,
                          text=True).stdout
    found = {}
    current = None
    data = None
    for line in dump.splitlines():
        type_line = re.match(r"\s*Type: .*\(ID (\d+)\)", line)
        if type_line:
            current = int(type_line.group(1))
            continue
        if re.match(r"\s*Data \($", line):
            data = bytearray()
            continue
        if data is not None:
            row = re.match(r"\s*[0-9A-F]+: ((?:[0-9A-F]+ ?)+)\s*\|", line)
            if row:
                data += bytes.fromhex(row.group(1).replace(" ", ""))
                continue
            found.setdefault(current, []).append(bytes(data))
            data = None
    return found


def version_nodes(blob, offset=0, end=None):
    """Walks a VS_VERSIONINFO tree: yields (key, value bytes, is_text, children)."""
    end = len(blob) if end is None else end
    while offset + 6 <= end:
        length, value_length, value_type = struct.unpack_from("<HHH", blob, offset)
        if length == 0:
            break
        key_end = blob.index(b"\0\0", offset + 6)
        while (key_end - offset - 6) % 2:
            key_end = blob.index(b"\0\0", key_end + 1)
        key = blob[offset + 6:key_end].decode("utf-16-le")
        value_start = (key_end + 2 + 3) & ~3
        value_size = value_length * 2 if value_type == 1 else value_length
        value = blob[value_start:value_start + value_size]
        children_start = (value_start + value_size + 3) & ~3
        yield key, value, value_type == 1, (children_start, offset + length)
        offset = (offset + length + 3) & ~3


def check_version(blob, version, faults):
    root = list(version_nodes(blob))
    if len(root) != 1 or root[0][0] != "VS_VERSION_INFO":
        faults.append("the version resource is no VS_VERSION_INFO")
        return
    _, fixed, _, (start, end) = root[0]
    signature, _, file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<6I", fixed)
    major, minor, patch = (int(part) for part in version.split("."))
    want_ms, want_ls = (major << 16) | minor, patch << 16
    if signature != 0xFEEF04BD:
        faults.append("the fixed version information has the wrong signature")
    if (file_ms, file_ls) != (want_ms, want_ls) or (product_ms, product_ls) != (want_ms, want_ls):
        faults.append(f"the fixed file and product versions are not {version}.0")
    strings = {}
    for key, _, _, (child_start, child_end) in version_nodes(blob, start, end):
        if key != "StringFileInfo":
            continue
        for table, _, _, (table_start, table_end) in version_nodes(blob, child_start, child_end):
            for name, value, _, _ in version_nodes(blob, table_start, table_end):
                strings[(table, name)] = value.decode("utf-16-le").rstrip("\0")
    want = {
        "ProductName": "quillstem2monkey",
        "FileDescription": "Converts quillstem.decls into Monkey bindings",
        "FileVersion": version,
        "ProductVersion": version,
        "OriginalFilename": "quillstem2monkey.exe",
        "InternalName": "quillstem2monkey",
    }
    for name, value in want.items():
        if strings.get(("040904B0", name)) != value:
            faults.append(f"version string {name} is {strings.get(('040904B0', name))!r}, not {value!r}")


def check_manifest(text, version, architecture, faults):
    root = ElementTree.fromstring(text)
    identity = root.find(f"{{{ASM_V1}}}assemblyIdentity")
    if identity is None or identity.get("version") != version + ".0":
        faults.append(f"the manifest's own version is not {version}.0")
    if identity is None or identity.get("processorArchitecture") != architecture:
        faults.append(f"the manifest is not for {architecture}")
    controls = [element for element in root.iter(f"{{{ASM_V1}}}assemblyIdentity")
                if element.get("name") == "Microsoft.Windows.Common-Controls"]
    if [element.get("version") for element in controls] != ["6.0.0.0"] or \
            controls[0].get("publicKeyToken") != "6595b64144ccf1df":
        faults.append("the manifest does not depend on Common Controls 6")
    levels = [element.get("level") for element in root.iter(f"{{{ASM_V3}}}requestedExecutionLevel")]
    if levels != ["asInvoker"]:
        faults.append(f"the execution level is {levels}, not asInvoker")
    supported = {element.get("Id") for element in root.iter(f"{{{COMPATIBILITY}}}supportedOS")}
    if supported != SUPPORTED_OS:
        faults.append(f"the supported systems are {sorted(supported)}")

    def setting(namespace, name):
        return [element.text for element in root.iter(f"{{{namespace}}}{name}")]

    if setting(SETTINGS_2016, "dpiAwareness") != ["PerMonitorV2, PerMonitor"]:
        faults.append("the manifest does not ask for per-monitor DPI awareness (v2)")
    if setting(SETTINGS_2005, "dpiAware") != ["true/pm"]:
        faults.append("the manifest has no per-monitor dpiAware fallback")
    if setting(SETTINGS_2016, "longPathAware") != ["true"]:
        faults.append("the manifest is not long-path aware")


def main():
    exe, version, architecture = sys.argv[1:4]
    readobj = sys.argv[4] if len(sys.argv) > 4 else "llvm-readobj"
    faults = []
    found = resources(exe, readobj)
    if len(found.get(RT_MANIFEST, [])) != 1:
        faults.append("the executable does not hold exactly one manifest")
    else:
        check_manifest(found[RT_MANIFEST][0], version, architecture, faults)
    if len(found.get(RT_VERSION, [])) != 1:
        faults.append("the executable does not hold exactly one version resource")
    else:
        check_version(found[RT_VERSION][0], version, faults)
    for fault in faults:
        print(f"FAIL: {exe}: {fault}")
    if not faults:
        print(f"ok: {exe}: manifest ({architecture}) and version {version}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
