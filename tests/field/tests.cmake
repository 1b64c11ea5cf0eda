# The level reader under a fuzzer. The target is built from the reader's own sources, so that it can
# be compiled by clang with libFuzzer even when the rest of the build uses another compiler. Under
# the build's compiler the same target replays its corpus (the shipped levels and a few broken
# texts) as a plain test.
set(level_fuzz_dir "${PROJECT_SOURCE_DIR}/tests/field/fuzz")
set(level_fuzz_sources
    "${level_fuzz_dir}/LevelReaderFuzz.cpp"
    "${PROJECT_SOURCE_DIR}/field/LevelDataRead.cpp"
    "${PROJECT_SOURCE_DIR}/field/LevelData.cpp"
    "${PROJECT_SOURCE_DIR}/field/TargetManager.cpp"
    "${PROJECT_SOURCE_DIR}/field/TargetCounter.cpp"
    "${PROJECT_SOURCE_DIR}/field/RescuePetsCounter.cpp"
    "${PROJECT_SOURCE_DIR}/field/SpriteAsset.cpp"
    "${PROJECT_SOURCE_DIR}/field/LevelEditorSettingsJson.cpp"
    "${PROJECT_SOURCE_DIR}/engine/core/Log.cpp"
    "${PROJECT_SOURCE_DIR}/engine/core/Random.cpp"
    "${PROJECT_SOURCE_DIR}/engine/core/StaticState.cpp")
set(level_fuzz_corpora "${PROJECT_SOURCE_DIR}/assets/Levels" "${level_fuzz_dir}/corpus")
set(level_fuzz_settings "${PROJECT_SOURCE_DIR}/assets/LevelEditorBase.json")

add_executable(level_reader_replay ${level_fuzz_sources} "${level_fuzz_dir}/ReplayMain.cpp")
target_include_directories(level_reader_replay PRIVATE "${PROJECT_SOURCE_DIR}")
target_compile_definitions(level_reader_replay PRIVATE SHIPPED_SETTINGS="${level_fuzz_settings}")
target_link_libraries(level_reader_replay PRIVATE nlohmann_json::nlohmann_json bubbles_warnings)
add_test(NAME LevelReaderFuzz.ReplaysItsCorpus COMMAND level_reader_replay ${level_fuzz_corpora})

find_program(BUBBLES_FUZZ_CLANGXX NAMES clang++ clang++-14)
if(BUBBLES_FUZZ_CLANGXX)
  set(level_fuzzer "${CMAKE_CURRENT_BINARY_DIR}/level_reader_fuzzer")
  add_custom_command(
    OUTPUT "${level_fuzzer}"
    COMMAND "${BUBBLES_FUZZ_CLANGXX}" -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined
            -fno-sanitize-recover=undefined "-I${PROJECT_SOURCE_DIR}"
            "-DSHIPPED_SETTINGS=\"${level_fuzz_settings}\"" ${level_fuzz_sources} -o "${level_fuzzer}"
    DEPENDS ${level_fuzz_sources}
    COMMENT "Building the level reader fuzzer with clang"
    VERBATIM)
  add_custom_target(level_reader_fuzzer_build ALL DEPENDS "${level_fuzzer}")
  # The fuzzer adds what it finds to its first corpus folder, so it works on a fresh copy.
  set(level_fuzz_work "${CMAKE_CURRENT_BINARY_DIR}/level_reader_fuzz_work")
  add_test(NAME LevelReaderFuzz.ThirtySecondsOfFuzzing
           COMMAND sh -c "rm -rf \"$1\" && mkdir -p \"$1/corpus\" \"$1/crashes\" && cp \"$2\"/* \"$3\"/* \"$1/corpus\" && \"$4\" -max_total_time=30 -timeout=10 -print_final_stats=1 -artifact_prefix=\"$1/crashes/\" \"$1/corpus\""
                   fuzz "${level_fuzz_work}" ${level_fuzz_corpora} "${level_fuzzer}")
  set_tests_properties(LevelReaderFuzz.ThirtySecondsOfFuzzing PROPERTIES TIMEOUT 120)
else()
  message(STATUS "clang++ not found: the level reader fuzzer is not built (its corpus still replays)")
  add_test(NAME LevelReaderFuzz.ThirtySecondsOfFuzzing
           COMMAND sh -c "echo 'clang++ not found: fuzzing skipped'; exit 77")
  set_tests_properties(LevelReaderFuzz.ThirtySecondsOfFuzzing PROPERTIES SKIP_RETURN_CODE 77)
endif()
