# The fixture in front of every Wine test: cmake -D EXE=... -D PRESET=... -P this
# Without the Windows build each of those tests would fail on its own, and
# less clearly.
if(NOT EXISTS "${EXE}")
  message(FATAL_ERROR "No Windows converter at ${EXE}: build it first with `cmake --workflow --preset ${PRESET}`")
endif()
message(STATUS "Windows converter under test: ${EXE}")
