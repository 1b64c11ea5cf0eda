# The reports of a real play are checked on a level won by the autoplayer.
if(TARGET test_services AND TARGET autoplay_core)
  target_link_libraries(test_services PRIVATE autoplay_core)
endif()
