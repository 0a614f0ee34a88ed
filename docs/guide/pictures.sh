#!/bin/sh
# Rebuilds every picture of the user guide from the scripts beside this file.
# Usage: docs/guide/pictures.sh [PROGRAM]   (PROGRAM defaults to build/ferrovel)
set -e
here=$(cd "$(dirname "$0")" && pwd)
program=${1:-$here/../../build/ferrovel}
case $program in
/*) ;;
*) program=$PWD/$program ;;
esac
cd "$here"
# Batch runs remember recent files only where this names a folder: not the user's own list.
unset XDG_CONFIG_HOME
for script in *.script; do
    "$program" --batch "$script"
done
