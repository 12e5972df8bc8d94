# The Windows executable's resources: an application manifest and the version
# information, both filled in from the project's one version number.
enable_language(RC)

set(QUILLSTEM_DESCRIPTION "Converts quillstem.decls into Monkey bindings")
# Windows keeps four numbers where the project has three.
set(QUILLSTEM_VERSION_QUAD "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0")
set(QUILLSTEM_VERSION_COMMAS "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0")
if(CMAKE_SYSTEM_PROCESSOR MATCHES "64")
  set(QUILLSTEM_MANIFEST_ARCHITECTURE amd64)
else()
  set(QUILLSTEM_MANIFEST_ARCHITECTURE x86)
endif()

set(QUILLSTEM_RESOURCES_IN ${PROJECT_SOURCE_DIR}/app/resources)
set(QUILLSTEM_MANIFEST_FILE ${CMAKE_CURRENT_BINARY_DIR}/quillstem2monkey.exe.manifest)
configure_file(${QUILLSTEM_RESOURCES_IN}/quillstem2monkey.manifest.in ${QUILLSTEM_MANIFEST_FILE} @ONLY)
configure_file(${QUILLSTEM_RESOURCES_IN}/quillstem2monkey.rc.in ${CMAKE_CURRENT_BINARY_DIR}/quillstem2monkey.rc @ONLY)

target_sources(quillstem2monkey PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/quillstem2monkey.rc)
# windres does not report the files a script pulls in.
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/quillstem2monkey.rc PROPERTIES
  OBJECT_DEPENDS ${QUILLSTEM_MANIFEST_FILE})
