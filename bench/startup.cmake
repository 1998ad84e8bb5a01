# Window start-up against a bare Qt window; needs the window.
if(ZEDA_BUILD_UI)
  add_executable(startup_probe startup_probe.cpp)
  target_link_libraries(startup_probe PRIVATE ui)
  add_executable(startup_bench startup_bench.cpp)
  target_link_libraries(startup_bench PRIVATE benchmark::benchmark)
  target_compile_definitions(startup_bench PRIVATE STARTUP_PROBE="$<TARGET_FILE:startup_probe>")
  add_dependencies(startup_bench startup_probe)
endif()

# The overview window: opening it, and an LED press with it open and closed.
if(ZEDA_BUILD_UI)
  add_executable(overview_bench overview_bench.cpp)
  target_link_libraries(overview_bench PRIVATE ui led_centre benchmark::benchmark)
  target_compile_definitions(overview_bench
    PRIVATE ZEDA_TEST_SCREENS="${PROJECT_SOURCE_DIR}/tests/ui/screens")
  # The LED grid: a press and a cursor move with an accessibility client and without one.
  add_executable(grid_accessibility_bench grid_accessibility_bench.cpp)
  target_link_libraries(grid_accessibility_bench
    PRIVATE ui accessibility_client led_centre benchmark::benchmark)
  target_compile_definitions(grid_accessibility_bench
    PRIVATE ZEDA_TEST_SCREENS="${PROJECT_SOURCE_DIR}/tests/ui/screens")
endif()
