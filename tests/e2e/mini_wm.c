/* The least window manager that honours fullscreen requests, for tests under a bare X server:
   it maps and configures windows as asked and, on a _NET_WM_STATE_FULLSCREEN request, gives
   the window the whole screen and later its old place back. Runs until killed. */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <stdio.h>
#include <string.h>

/* Find hands out at most this many slots. Once all are held, SetFullscreen gets NULL for a further
   window and leaves it at its size. */
#define MAX_SAVED 16

/* A window's place before it went fullscreen. A slot whose window is 0 is free: X never gives that
   id to a window, and static storage starts zeroed. */
struct Saved {
    Window window;
    int x, y;
    unsigned w, h;
};

static struct Saved saved[MAX_SAVED];
static Atom netWmState, netWmStateFullscreen;

/* Xlib's default handler ends the program on a protocol error. A client may destroy its window
   between its request and the calls made here, so errors are dropped and the loop goes on. */
static int IgnoreErrors(Display* d, XErrorEvent* e) {
    (void)d;
    (void)e;
    return 0;
}

static struct Saved* Find(Window w, int create) {
    for (int i = 0; i < MAX_SAVED; ++i)
        if (saved[i].window == w) return &saved[i];
    if (!create) return NULL;
    /* A free slot is looked for after the whole table was searched for w, since a freed slot may
       lie before the one w holds and w would then get two. */
    for (int i = 0; i < MAX_SAVED; ++i)
        if (saved[i].window == 0) {
            saved[i].window = w;
            return &saved[i];
        }
    return NULL;
}

static void SetFullscreen(Display* d, Window w, int on) {
    struct Saved* s = Find(w, on);
    if (on) {
        if (!s) return;
        Window root;
        int x, y;
        unsigned bw, depth;
        /* The old place is read before the resize below, or the screen's size would be saved in
           its stead. */
        XGetGeometry(d, w, &root, &x, &y, &s->w, &s->h, &bw, &depth);
        s->x = x;
        s->y = y;
        int screen = DefaultScreen(d);
        XMoveResizeWindow(d, w, 0, 0, DisplayWidth(d, screen), DisplayHeight(d, screen));
        XChangeProperty(d, w, netWmState, XA_ATOM, 32, PropModeReplace,
                        (unsigned char*)&netWmStateFullscreen, 1);
    } else {
        /* A window without a slot is not moved, but its state property is still emptied below. */
        if (s) {
            XMoveResizeWindow(d, w, s->x, s->y, s->w, s->h);
            s->window = 0;
        }
        XChangeProperty(d, w, netWmState, XA_ATOM, 32, PropModeReplace, NULL, 0);
    }
}

static void OnClientMessage(Display* d, XClientMessageEvent* e) {
    if (e->message_type != netWmState) return;
    /* One message can carry two states, so fullscreen may stand in either place. */
    if ((Atom)e->data.l[1] != netWmStateFullscreen && (Atom)e->data.l[2] != netWmStateFullscreen)
        return;
    long action = e->data.l[0]; /* 0 remove, 1 add, 2 toggle */
    /* Holding a slot stands for being fullscreen: a toggle for a window without one gives on = 1,
       and the next toggle gives 0. */
    int on = action == 1 || (action == 2 && !Find(e->window, 0));
    SetFullscreen(d, e->window, on);
}

/* Announces an EWMH window manager that supports the fullscreen state. */
static void Announce(Display* d, Window root) {
    Window check = XCreateSimpleWindow(d, root, 0, 0, 1, 1, 0, 0, 0);
    Atom supportingCheck = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
    Atom supported = XInternAtom(d, "_NET_SUPPORTED", False);
    Atom wmName = XInternAtom(d, "_NET_WM_NAME", False);
    Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    XChangeProperty(d, root, supportingCheck, XA_WINDOW, 32, PropModeReplace,
                    (unsigned char*)&check, 1);
    /* EWMH wants the child window to name itself in the same property, so that clients can tell a
       running manager from a property left on the root. */
    XChangeProperty(d, check, supportingCheck, XA_WINDOW, 32, PropModeReplace,
                    (unsigned char*)&check, 1);
    XChangeProperty(d, check, wmName, utf8, 8, PropModeReplace, (unsigned char*)"mini_wm", 7);
    Atom list[2] = {netWmState, netWmStateFullscreen};
    XChangeProperty(d, root, supported, XA_ATOM, 32, PropModeReplace, (unsigned char*)list, 2);
}

int main(void) {
    Display* d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "mini_wm: cannot open display\n");
        return 1;
    }
    XSetErrorHandler(IgnoreErrors);
    Window root = DefaultRootWindow(d);
    netWmState = XInternAtom(d, "_NET_WM_STATE", False);
    netWmStateFullscreen = XInternAtom(d, "_NET_WM_STATE_FULLSCREEN", False);
    /* With the redirect mask the server sends MapRequest and ConfigureRequest here instead of
       acting on them; the notify mask brings DestroyNotify. */
    XSelectInput(d, root, SubstructureRedirectMask | SubstructureNotifyMask);
    Announce(d, root);
    /* The server has handled the announcement before "ready" is printed, so whoever waits for that
       line finds the properties set. The flush matters because stdout into a pipe is buffered. */
    XSync(d, False);
    printf("ready\n");
    fflush(stdout);
    for (;;) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == MapRequest) {
            XMapWindow(d, e.xmaprequest.window);
        } else if (e.type == ConfigureRequest) {
            XConfigureRequestEvent* r = &e.xconfigurerequest;
            /* Fields the client did not ask for are copied too, but value_mask keeps
               XConfigureWindow from using them. */
            XWindowChanges c = {r->x,     r->y,     (int)r->width, (int)r->height, r->border_width,
                                r->above, r->detail};
            XConfigureWindow(d, r->window, (unsigned)r->value_mask, &c);
        } else if (e.type == ClientMessage) {
            OnClientMessage(d, &e.xclient);
        } else if (e.type == DestroyNotify) {
            /* The server may give the id to a new window later, which must not inherit this slot. */
            struct Saved* s = Find(e.xdestroywindow.window, 0);
            if (s) s->window = 0;
        }
        XFlush(d);
    }
}
