# Where `cmake --install` puts the program, and the release archive CPack
# makes of the Windows builds.
if(WIN32)
  # The zip a Windows user unpacks: the program, its README and the example,
  # side by side, ready to drop next to a declarations file.
  set(QUILLSTEM_INSTALL_BIN .)
  set(QUILLSTEM_INSTALL_DOC .)
  set(QUILLSTEM_INSTALL_EXAMPLES examples)
else()
  # A usual command-line program: bin/, and the documents under share/doc.
  include(GNUInstallDirs)
  set(QUILLSTEM_INSTALL_BIN ${CMAKE_INSTALL_BINDIR})
  set(QUILLSTEM_INSTALL_DOC ${CMAKE_INSTALL_DOCDIR})
  set(QUILLSTEM_INSTALL_EXAMPLES ${CMAKE_INSTALL_DOCDIR}/examples)
endif()

install(TARGETS quillstem2monkey RUNTIME DESTINATION ${QUILLSTEM_INSTALL_BIN})
install(FILES README.md DESTINATION ${QUILLSTEM_INSTALL_DOC})
install(FILES examples/quillstem.decls DESTINATION ${QUILLSTEM_INSTALL_EXAMPLES})
# Shipped when the project has one; there is none to invent.
file(GLOB QUILLSTEM_LICENCE_FILES ${PROJECT_SOURCE_DIR}/LICENSE* ${PROJECT_SOURCE_DIR}/LICENCE*
     ${PROJECT_SOURCE_DIR}/COPYING*)
if(QUILLSTEM_LICENCE_FILES)
  install(FILES ${QUILLSTEM_LICENCE_FILES} DESTINATION ${QUILLSTEM_INSTALL_DOC})
endif()

if(WIN32)
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(QUILLSTEM_PACKAGE_SYSTEM win64)
  else()
    set(QUILLSTEM_PACKAGE_SYSTEM win32)
  endif()
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_NAME quillstem2monkey)
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
  set(CPACK_PACKAGE_FILE_NAME quillstem2monkey-${PROJECT_VERSION}-${QUILLSTEM_PACKAGE_SYSTEM})
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Converts quillstem.decls into Monkey bindings")
  # Symbols serve no user; the resources stay.
  set(CPACK_STRIP_FILES TRUE)
  # Only the converter is installed; nothing of the test layer.
  set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};ALL;/")
  include(CPack)
endif()
