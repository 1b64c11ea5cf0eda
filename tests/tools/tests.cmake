# The level tools, run as programs: the generator must give exactly the shipped level files, and the
# level viewer and the autoplayer are driven through their command lines.
if(TARGET levelgen)
  add_test(NAME LevelGenerator.WritesExactlyTheShippedLevels
           COMMAND levelgen --check --quiet --assets "${PROJECT_SOURCE_DIR}/assets")
  # A calibration table with a fault is named, file and line.
  add_test(NAME LevelGenerator.NamesTheFaultyLineOfItsCalibrationTable
           COMMAND levelgen --check --quiet --assets "${PROJECT_SOURCE_DIR}/assets"
                   --calibration "${CMAKE_CURRENT_LIST_DIR}/falling-stars-calibration.txt")
  set_tests_properties(LevelGenerator.NamesTheFaultyLineOfItsCalibrationTable PROPERTIES
                       PASS_REGULAR_EXPRESSION "falling-stars-calibration.txt:3: star scores must rise")
endif()
if(TARGET test_tools AND TARGET levelinfo)
  add_dependencies(test_tools levelinfo)
  target_compile_definitions(test_tools PRIVATE LEVELINFO_PROGRAM="$<TARGET_FILE:levelinfo>"
                                                SHIPPED_ASSETS="${PROJECT_SOURCE_DIR}/assets")
endif()
# The sound generator must give exactly the shipped sound files, and no other sound file may lie beside them.
if(TARGET soundgen)
  add_test(NAME SoundGenerator.WritesExactlyTheShippedSounds
           COMMAND soundgen --check --quiet --assets "${PROJECT_SOURCE_DIR}/assets")
endif()
if(TARGET test_tools AND TARGET autoplay)
  add_dependencies(test_tools autoplay)
  target_compile_definitions(test_tools PRIVATE AUTOPLAY_PROGRAM="$<TARGET_FILE:autoplay>")
endif()
