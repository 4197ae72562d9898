# Sourced by run-scenario.sh: make_unwritable FOLDER makes the folder refuse new files for the
# Wine processes of the scenario, and proves that it does before anything runs. Tests often run
# as root, for whom chmod alone changes nothing, so the way depends on who runs:
#   chmod    not root: the folder loses its write permission;
#   chattr   root, on a file system with attributes: the folder becomes immutable (chattr +i),
#            which stops root too;
#   caps     root elsewhere: the folder loses its write permission and Wine (its server
#            included, started afresh under the wrapper) runs without the capabilities that
#            let root ignore permissions.
# E2E_UNWRITABLE_METHOD forces one of them. The caller's cleanup undoes chmod and chattr for
# every folder listed in "locked"; "wrapper" is the command prefix that runs Wine.

make_unwritable() {
    local folder=$1 method=${E2E_UNWRITABLE_METHOD:-}
    locked+=("$folder")
    if [ -z "$method" ]; then
        if [ "$(id -u)" -ne 0 ]; then
            method=chmod
        elif chattr +i "$folder" 2>/dev/null; then
            method=immutable  # chattr has been applied already: a second +i is refused
        else
            method=caps
        fi
    fi
    case $method in
        immutable) ;;
        chmod) chmod a-w "$folder" ;;
        chattr) chattr +i "$folder" ;;
        caps)
            chmod a-w "$folder"
            wrapper=(setpriv --bounding-set=-dac_override,-dac_read_search,-fowner,-linux_immutable --)
            # A Wine server started earlier would still hold every capability.
            timeout 20 wineserver -k 2>/dev/null || true
            ;;
        *) echo "unknown E2E_UNWRITABLE_METHOD '$method'" >&2; exit 1 ;;
    esac
    local probe="$folder/e2e-write-probe"
    if "${wrapper[@]}" sh -c ': > "$1"' probe "$probe" 2>/dev/null; then
        rm -f "$probe"
        echo "cannot make $folder unwritable ($method): a new file could still be created" >&2
        exit 1
    fi
    echo "$folder refuses new files ($method)"
}
