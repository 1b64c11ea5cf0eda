# The crash-loop test kills this writer at random moments and checks the store it leaves behind.
add_executable(prefs_crash_child "${CMAKE_CURRENT_LIST_DIR}/prefs_crash_child.cpp")
target_include_directories(prefs_crash_child PRIVATE "${PROJECT_SOURCE_DIR}")
target_link_libraries(prefs_crash_child PRIVATE engine_io bubbles_warnings)
add_dependencies(test_engine_io prefs_crash_child)
target_compile_definitions(test_engine_io PRIVATE PREFS_CRASH_CHILD="$<TARGET_FILE:prefs_crash_child>")
