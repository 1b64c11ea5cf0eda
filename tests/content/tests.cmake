# The game's program, run by the content tests through its command line.
if(TARGET test_content AND TARGET bubbles)
  add_dependencies(test_content bubbles)
  target_compile_definitions(test_content PRIVATE BUBBLES_PROGRAM="$<TARGET_FILE:bubbles>")
endif()
