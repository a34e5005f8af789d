# Sourced by the end-to-end scripts: a private display for the program, X11 under Xvfb
# or Wayland under a headless weston, in the work folder $work. Sets DISPLAY or
# WAYLAND_DISPLAY, XDG_RUNTIME_DIR and QT_QPA_PLATFORM; stop_display ends it.

display_server=""

# Exits 77 (skipped) when a tool is missing; bash scripts/setup.sh tests installs them.
require() {
    local missing=() tool
    for tool in "$@"; do
        case $tool in
        /*) [[ -e $tool ]] || missing+=("$tool") ;;
        *) command -v "$tool" >/dev/null || missing+=("$tool") ;;
        esac
    done
    if ((${#missing[@]})); then
        echo "SKIPPED: missing ${missing[*]} (bash scripts/setup.sh tests installs them)"
        exit 77
    fi
}

wait_for_file() {
    for _ in $(seq 100); do
        [[ -s $1 || -S $1 ]] && return 0
        sleep 0.1
    done
    return 1
}

start_display() {
    mkdir -m 700 "$work/runtime"
    export XDG_RUNTIME_DIR="$work/runtime"
    case $1 in
    x11)
        # Xvfb picks a free display number itself and writes it to fd 3.
        Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/server.log" &
        display_server=$!
        wait_for_file "$work/display" || { echo "Xvfb did not start:"; cat "$work/server.log"; exit 1; }
        export DISPLAY=":$(head -n1 "$work/display")" QT_QPA_PLATFORM=xcb
        unset WAYLAND_DISPLAY
        ;;
    wayland)
        # Headless: no screen and no input devices, drawn in software.
        weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 --idle-time=0 \
            --socket=funkrechner-test --no-config 2>"$work/server.log" &
        display_server=$!
        wait_for_file "$XDG_RUNTIME_DIR/funkrechner-test" || { echo "weston did not start:"; cat "$work/server.log"; exit 1; }
        export WAYLAND_DISPLAY=funkrechner-test QT_QPA_PLATFORM=wayland
        unset DISPLAY
        ;;
    *)
        echo "unknown display kind '$1' (x11 or wayland)"
        exit 2
        ;;
    esac
}

stop_display() {
    [[ -n $display_server ]] && kill "$display_server" 2>/dev/null && wait "$display_server" 2>/dev/null
    return 0
}
