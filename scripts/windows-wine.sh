# Wine for the Windows build's scripts (sourced, not run): Debian's wine64 has no
# /usr/bin/wine, and a prefix is made offline, without the Mono and Gecko downloads.
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
# winemenubuilder would copy Start menu entries into the real desktop menus of the host.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

# A Wine prefix of the caller's own, made on first use (about 10 s), as WINEPREFIX.
zeda_wine_prefix() {
  export WINEPREFIX=$1
  if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
    mkdir -p "$WINEPREFIX"
    "$wine" wineboot --init >/dev/null 2>&1 || true
    "$wineserver" -w
  fi
}

# A Linux folder as Wine's Z: drive names it.
winepath_of() {
  printf 'Z:%s' "${1//\//\\}"
}

# Where this toolchain keeps its runtime DLLs: libstdc++-6.dll and libgcc_s_seh-1.dll, then
# libwinpthread-1.dll.
zeda_mingw_runtime_dir() {
  dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)"
}
zeda_winpthread_dir() {
  dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)"
}
