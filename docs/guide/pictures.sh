#!/bin/sh
# Rebuilds every picture of the user guide from the scripts beside this file: the English
# guide's into this folder, and with --lang CODE the pictures of that language's guide
# (guide.CODE.md) into the folder CODE/ here, the program speaking that language.
# Usage: docs/guide/pictures.sh [--lang CODE] [PROGRAM]   (PROGRAM defaults to build/ferrovel)
set -e
lang=en
if [ "$1" = --lang ]; then
    case $2 in
    [a-z][a-z] | [a-z][a-z]_[A-Z][A-Z]) lang=$2 ;;
    *)
        echo "pictures.sh: --lang takes a language code such as de" >&2
        exit 2
        ;;
    esac
    shift 2
fi
here=$(cd "$(dirname "$0")" && pwd)
program=${1:-$here/../../build/ferrovel}
case $program in
/*) ;;
*) program=$PWD/$program ;;
esac
cd "$here"
folder=.
if [ "$lang" != en ]; then
    folder=$lang
    mkdir -p "$folder"
fi
# Batch runs remember recent files only where this names a folder: not the user's own list.
unset XDG_CONFIG_HOME
for script in *.script; do
    # Paths in the scripts are taken from here; only the pictures go into the language's folder.
    sed "s|^snapshot |snapshot $folder/|" "$script" | "$program" --batch - --lang "$lang"
done
