#!/usr/bin/env bash
# Fails when a source file includes from a layer above its own. The rules stand here once:
#   folder under src/ | includes its files may not have (extended regex on the included path) | why
set -euo pipefail
# The tree to check: the given folder, else this repository.
cd "${1:-$(dirname "$0")/..}"

core="platform graphics settings model fileformats relay descriptions cards listings output map"
rules=(
    "core|^(ui|app|views|cli)/|^[a-z]+/ui/|^(graphics|platform|settings)/qt/|^Q[A-Za-z]*$|^Qt|the core never knows windows or Qt"
    "platform|^(graphics|settings|model|fileformats|relay|descriptions|cards|listings|output|map)/|platform is the floor every room stands on"
    "graphics|^(model|fileformats|relay|descriptions|cards|listings|output|map)/|graphics draws without knowing events"
    "settings|^(model|fileformats|relay|descriptions|cards|listings|output|map)/|settings know no events"
    "model|^(fileformats|descriptions|cards|listings|output|map)/|records know no files, printing or export"
    "fileformats|^(ui|views|app)/|readers and writers never talk to the person"
    "ui|^(views|app)/|the window base knows no particular window"
    "windows|^app/|windows know no main frame"
)

# Every include of a file: "path" and <path>, one per line.
includes() {
    sed -n -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]([^">]+)[">].*/\1/p' "$1"
}

failed=0
for rule in "${rules[@]}"; do
    IFS='|' read -r -a parts <<<"$rule"
    folder=${parts[0]}
    why=${parts[${#parts[@]} - 1]}
    pattern=$(IFS='|'; echo "${parts[*]:1:${#parts[@]}-2}")
    case $folder in
    core) folders=$core ;;
    windows) folders="views $(cd src && ls -d -- */ui 2>/dev/null)" ;;
    *) folders=$folder ;;
    esac
    for f in $folders; do
        [ -d "src/$f" ] || continue
        while IFS= read -r file; do
            # A core room's own windows live in its ui/ folder and follow the window rules.
            case $file in src/*/ui/* | src/*/qt/*) [ "$folder" = windows ] || continue ;; esac
            while IFS= read -r inc; do
                if [[ $inc =~ $pattern ]]; then
                    echo "$file includes $inc: $why" >&2
                    failed=1
                fi
            done < <(includes "$file")
        done < <(find "src/$f" -name '*.h' -o -name '*.cpp' | sort)
    done
done
if [ "$failed" -ne 0 ]; then
    echo "1 failed: includes cross the layers" >&2
    exit 1
fi
echo "Layer check: no include crosses the layers."
