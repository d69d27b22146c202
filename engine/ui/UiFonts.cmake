# The UI font files are copied by the build from Debian's font packages
# (fonts-noto-core, OFL licence) into the generated
# folder, where Font::Default() finds them; nothing is committed.
set(ui_font_dir ${PROJECT_BINARY_DIR}/generated/fonts)
set(ui_font_sources
  /usr/share/fonts/truetype/noto/NotoSans-Regular.ttf
  /usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf)
set(ui_font_outputs)
foreach(source ${ui_font_sources})
  if(NOT EXISTS ${source})
    message(FATAL_ERROR "UI font ${source} is missing: run scripts/install-deps.sh")
  endif()
  get_filename_component(name ${source} NAME)
  add_custom_command(OUTPUT ${ui_font_dir}/${name}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ui_font_dir}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${ui_font_dir}/${name}
    DEPENDS ${source})
  list(APPEND ui_font_outputs ${ui_font_dir}/${name})
endforeach()
add_custom_target(ui_fonts DEPENDS ${ui_font_outputs})
add_dependencies(engine_ui ui_fonts)
target_compile_definitions(engine_ui PRIVATE GAME_UI_FONT_DIR="${ui_font_dir}")
