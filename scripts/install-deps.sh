#!/bin/sh
# Installs the Debian packages that build and test both programs. The fuzz
# build takes clang's sanitizer and libFuzzer runtime, which belongs to one
# clang version: the script asks the clang it installed which one that is,
# so any Debian release gets its own (14 on Debian 12, 19 on Debian 13).
set -e
SUDO=
if [ "$(id -u)" != 0 ]; then SUDO=sudo; fi

install() {
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "$@" >/dev/null
}

# Whether the package lists hold a real package of that name.
known() {
  apt-cache show --no-all-versions "$1" 2>/dev/null | grep -q '^Package:'
}

$SUDO apt-get update -qq
install \
  build-essential cmake ninja-build pkg-config \
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-qpa-plugins libqt6opengl6-dev qt6-translations-l10n \
  libftdi1-dev libjpeg62-turbo-dev fonts-liberation2 libacl1-dev \
  googletest libgtest-dev \
  clang

# From clang 14 on the runtime is a package of its own, which clang's common
# files only recommend; where the release has no such package, it comes with
# clang itself.
version=$(clang -dumpversion | cut -d. -f1)
if known "libclang-rt-$version-dev"; then
  install "libclang-rt-$version-dev"
fi

# The fuzz build fails late and obscurely without the runtime: say it now.
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
cat >"$probe/probe.cpp" <<'EOF'
#include <cstddef>
#include <cstdint>
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }
EOF
if ! clang++ -fsanitize=fuzzer,address,undefined "$probe/probe.cpp" -o "$probe/probe" 2>"$probe/errors"; then
  echo "clang $version can't link a fuzz target with AddressSanitizer and UndefinedBehaviorSanitizer:" >&2
  cat "$probe/errors" >&2
  echo "Install the sanitizer runtime of clang $version (libclang-rt-$version-dev or what holds it)." >&2
  exit 1
fi
