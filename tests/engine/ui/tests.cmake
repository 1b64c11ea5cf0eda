# A program that draws a text and exits as the game does; the leak checker of the debug build fails it
# when the fonts are left open at exit.
add_executable(text_at_exit_child "${CMAKE_CURRENT_LIST_DIR}/text_at_exit_child.cpp")
target_include_directories(text_at_exit_child PRIVATE "${PROJECT_SOURCE_DIR}")
target_link_libraries(text_at_exit_child PRIVATE engine bubbles_warnings)
add_test(NAME engine/ui:TextAtExit.FontsAreClosed COMMAND text_at_exit_child)
set_tests_properties(engine/ui:TextAtExit.FontsAreClosed PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
