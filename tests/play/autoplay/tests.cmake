# The autoplayer's tests drive the player in process.
if(TARGET test_play_autoplay AND TARGET autoplay_core)
  target_link_libraries(test_play_autoplay PRIVATE autoplay_core)
endif()
