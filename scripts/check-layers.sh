#!/usr/bin/env bash
# Checks that the game's code keeps to its layers (scripts/layers.txt): every include of a
# source file under a layer's folders names a header of that layer or of one it may include,
# every source folder belongs to a layer, and each layer's library in CMakeLists.txt links
# only layers it may include. Prints one line per fault and exits 1 when there is any.
#   scripts/check-layers.sh [ROOT]        (ROOT: the project folder, by default this one's)
# The table is ROOT/scripts/layers.txt. Run by ctest (the test LayerCheck), and so by ./test.
set -uo pipefail
root=${1:-"$(cd "$(dirname "$0")/.." && pwd)"}
table="$root/scripts/layers.txt"
[ -f "$table" ] || { echo "check-layers: no layer table at $table"; exit 1; }

trim() { local s="$*"; s="${s#"${s%%[![:space:]]*}"}"; printf '%s' "${s%"${s##*[![:space:]]}"}"; }

declare -A folders_of allowed_of layer_of_folder
layers=()
while IFS='|' read -r name folders allowed; do
  name=$(trim "$name")
  if [ -z "$name" ] || [[ "$name" == \#* ]]; then continue; fi
  layers+=("$name")
  folders_of[$name]=$(trim "$folders")
  allowed_of[$name]=" $name $(trim "$allowed") "
  for folder in ${folders_of[$name]}; do
    layer_of_folder[${folder#src/}]=$name
  done
done < "$table"

faults=0
fault() { echo "$1"; faults=$((faults + 1)); }

# Every folder under src/ belongs to a layer.
for dir in "$root"/src/*/; do
  [ -d "$dir" ] || continue
  folder=$(basename "$dir")
  [ -n "${layer_of_folder[$folder]:-}" ] || fault "src/$folder: a folder of no layer (add it to scripts/layers.txt)"
done

# Includes: "folder/..." names the layer of that folder; other includes (the standard
# library, packages, a layer's own relative headers) are not a layer's.
folder_map=""
for folder in "${!layer_of_folder[@]}"; do folder_map+="$folder=${layer_of_folder[$folder]} "; done
allowed_map=""
for layer in "${layers[@]}"; do allowed_map+="$layer=$(echo ${allowed_of[$layer]} | tr ' ' ',') "; done
for layer in "${layers[@]}"; do
  for folder in ${folders_of[$layer]}; do
    [ -d "$root/$folder" ] || continue
    find "$root/$folder" -name '*.cpp' -o -name '*.hpp'
  done | sed "s|^|$layer |"
done > "${TMPDIR:-/tmp}/check-layers.$$"
while read -r line; do fault "$line"; done < <(
  while read -r layer file; do printf '%s\t%s\n' "$layer" "$file"; done < "${TMPDIR:-/tmp}/check-layers.$$" |
  awk -F'\t' -v folders="$folder_map" -v allowed="$allowed_map" -v root="$root/" '
    BEGIN {
      n = split(folders, f, " "); for (i = 1; i <= n; i++) { split(f[i], kv, "="); layerOf[kv[1]] = kv[2] }
      n = split(allowed, a, " "); for (i = 1; i <= n; i++) { split(a[i], kv, "="); may[kv[1]] = "," kv[2] "," }
    }
    {
      layer = $1; file = $2; line = 0
      while ((getline text < file) > 0) {
        ++line
        if (text !~ /^[ \t]*#[ \t]*include[ \t]*"[^\/"]+\//) continue
        target = text; sub(/^[^"]*"/, "", target); sub(/\/.*/, "", target)
        to = layerOf[target]
        if (to == "" || index(may[layer], "," to ",")) continue
        name = file; sub(root, "", name); gsub(/^[ \t]+|[ \t]+$/, "", text)
        printf "%s:%d: %s reaches the layer %s, which %s may not include\n", name, line, text, to, layer
      }
      close(file)
    }')
rm -f "${TMPDIR:-/tmp}/check-layers.$$"

# Links: each wrestling_layer(NAME FOLDERS LINKS...) of CMakeLists.txt has the table's
# folders and links only layers it may include.
if [ -f "$root/CMakeLists.txt" ]; then
  while read -r call; do
    words=$(echo "$call" | sed -E 's/^wrestling_layer\(//; s/\)$//; s/"//g; s/;/ /g')
    read -r name rest <<< "$words"
    if [ -z "${folders_of[$name]:-}" ]; then
      fault "CMakeLists.txt: wrestling_layer($name ...) is no layer of scripts/layers.txt"
      continue
    fi
    for word in $rest; do
      if [[ " ${folders_of[$name]} " == *" $word "* ]]; then continue; fi
      [[ " ${layers[*]} " == *" $word "* ]] || continue
      if [[ "${allowed_of[$name]}" != *" $word "* ]]; then
        fault "CMakeLists.txt: the layer $name links $word, which it may not include"
      fi
    done
  done < <(sed 's/#.*//' "$root/CMakeLists.txt" | tr '\n' ' ' | grep -oE 'wrestling_layer\([^)]*\)' | grep -v '^wrestling_layer(name ')
fi

if [ "$faults" -gt 0 ]; then
  echo "check-layers: $faults include(s) or link(s) against the layers of scripts/layers.txt"
  exit 1
fi
echo "check-layers: every include and link keeps to the layers"
