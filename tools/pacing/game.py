# A running headless game driven line by line through the QA console over a named pipe.
import os
import subprocess
import tempfile


class GameEnded(RuntimeError):
    pass


class Game:
    """One game process. Every line is sent wrapped in `try` or `ask`, so it answers with exactly one status
    line and a failed tap never ends the run."""

    def __init__(self, binary, profile, clock, settings, seed=None, log=None, res=None):
        self.dir = tempfile.mkdtemp(prefix="pacing-")
        self.fifo = os.path.join(self.dir, "console.qa")
        os.mkfifo(self.fifo)
        # A cross build's game runs under its emulator (LK_APP_RUNNER, e.g. qemu-aarch64).
        args = os.environ.get("LK_APP_RUNNER", "").split() + [binary, "--headless", "--profile", profile, "--clock", clock, "--scene-settings", settings,
                "--script", self.fifo]
        if seed is not None:
            args += ["--seed", str(seed)]
        if res:
            args += ["--res", res]
        self.log = open(log, "w") if log else subprocess.DEVNULL
        self.proc = subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=self.log,
                                     text=True, bufsize=1)
        self.pipe = open(self.fifo, "w")
        self.lines = 0

    def _exchange(self, line):
        try:
            self.pipe.write(line + "\n")
            self.pipe.flush()
        except BrokenPipeError as e:
            raise GameEnded("the game closed its console") from e
        self.lines += 1
        body = []
        while True:
            out = self.proc.stdout.readline()
            if not out:
                raise GameEnded("the game ended after: " + line)
            out = out.rstrip("\n")
            if out == "+" or out.startswith("! ") or out.startswith("="):
                return body, out
            body.append(out)

    def do(self, line):
        """Runs a console line; None when it worked, else the reason it did not."""
        _, status = self._exchange("try " + line)
        return None if status == "+" else status[2:]

    def lines_of(self, line):
        """Runs a console line that prints (tree, print) and returns its output lines."""
        body, status = self._exchange("try " + line)
        return body if status == "+" else []

    def ask(self, expr):
        """The value of an expression, or None when it cannot be read."""
        _, status = self._exchange("ask " + expr)
        return status[1:] if status.startswith("=") else None

    def close(self):
        try:
            self.pipe.write("quit\n")
            self.pipe.close()
        except (BrokenPipeError, OSError):
            pass
        try:
            self.proc.wait(timeout=60)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
        try:
            os.unlink(self.fifo)
            os.rmdir(self.dir)
        except OSError:
            pass
