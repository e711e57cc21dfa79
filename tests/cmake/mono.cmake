# The save format checked against the platform's reference serializer under Mono: a small
# C# program (compiled with mcs at build time) writes and reads saves, vellmora-save the other side.
find_program(VELLMORA_MCS mcs)
find_program(VELLMORA_MONO mono)
if(VELLMORA_MCS AND VELLMORA_MONO)
  set(interop_dir ${CMAKE_CURRENT_BINARY_DIR}/mono)
  set(interop_exe ${interop_dir}/SaveInterop.exe)
  add_custom_command(
    OUTPUT ${interop_exe}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${interop_dir}
    COMMAND ${VELLMORA_MCS} -warnaserror -out:${interop_exe} ${CMAKE_CURRENT_SOURCE_DIR}/mono/SaveInterop.cs
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/mono/SaveInterop.cs
    COMMENT "Compiling the save interop program with mcs")
  add_custom_target(save_interop ALL DEPENDS ${interop_exe})
  add_test(NAME mono_save_interop
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/mono/run-interop.sh
            ${VELLMORA_MONO} ${interop_exe} $<TARGET_FILE:vellmora-save> ${interop_dir}/work)
  set_tests_properties(mono_save_interop PROPERTIES TIMEOUT 300)
else()
  add_test(NAME mono_save_interop
    COMMAND ${CMAKE_COMMAND} -E echo
            "SKIPPED: mcs or mono is missing (Debian packages mono-mcs and mono-runtime); the save format is not checked against the reference serializer")
  set_tests_properties(mono_save_interop PROPERTIES SKIP_REGULAR_EXPRESSION "SKIPPED:")
endif()
