#!/usr/bin/env bash
# The layer check passes on this tree and fails on a copy with one wrong include planted in it.
set -euo pipefail
check=$1
tree=$2
"$check" "$tree" >/dev/null
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -r "$tree/src" "$copy/src"
planted() {
    echo "#include \"$2\"" >>"$copy/src/$1"
    if "$check" "$copy" 2>/dev/null; then
        echo "1 failed: the check let $1 include $2"
        exit 1
    fi
    cp "$tree/src/$1" "$copy/src/$1"
}
planted model/Course.h cards/Card.h
planted model/Course.h QString
planted platform/Archive.h model/Course.h
planted views/EventView.cpp app/MainFrame.h
planted descriptions/ui/SymbolDialog.cpp app/MainFrame.h
echo "5 passed, 0 failed"
