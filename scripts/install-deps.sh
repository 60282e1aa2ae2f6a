#!/bin/sh
# Installs the Debian packages that build and test both programs.
set -e
SUDO=
if [ "$(id -u)" != 0 ]; then SUDO=sudo; fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends \
  build-essential cmake ninja-build pkg-config \
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-qpa-plugins libqt6opengl6-dev qt6-translations-l10n \
  libftdi1-dev libjpeg62-turbo-dev fonts-liberation2 \
  googletest libgtest-dev \
  clang libclang-rt-14-dev >/dev/null
