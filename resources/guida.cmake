# The user guide Guida.pdf, delivered beside the program, made at build time
# from resources/guida/Guida.html and its pictures by tools/guida.

file(GLOB GUIDA_TOOL_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/guida/*.cpp)
add_executable(quorvel_guida ${GUIDA_TOOL_SOURCES})
target_link_libraries(quorvel_guida PRIVATE quorvel_ui)
set_target_properties(quorvel_guida PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

file(GLOB_RECURSE GUIDA_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/resources/guida/* ${CMAKE_SOURCE_DIR}/resources/img/shell/*)
add_custom_command(OUTPUT ${QUORVEL_BIN}/Guida.pdf
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:quorvel_guida> ${CMAKE_SOURCE_DIR}/resources/guida/Guida.html ${QUORVEL_BIN}/Guida.pdf
  DEPENDS quorvel_guida ${GUIDA_SOURCES}
  COMMENT "Making Guida.pdf"
  VERBATIM)
add_custom_target(guida_pdf ALL DEPENDS ${QUORVEL_BIN}/Guida.pdf)
