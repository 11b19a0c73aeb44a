// The sound device: Web Audio. Browsers hold a page's sound until the player acts on it, so the
// first key or click starts it.
export function createSound() {
  let audio = null;
  const buffers = [];
  let played = 0;

  function open() {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return false;
    try {
      audio = new Context();
    } catch (e) {
      console.info(`No sound: ${e.message}`);
      return false;
    }
    return true;
  }

  function wake() {
    if (audio && audio.state === 'suspended') audio.resume().catch(() => {});
  }
  for (const type of ['keydown', 'mousedown', 'touchstart']) {
    window.addEventListener(type, wake, {capture: true});
  }

  // One sound of the list: mono samples at their own rate. Its number, or -1.
  function add(samples, rate) {
    try {
      const buffer = audio.createBuffer(1, samples.length, rate);
      buffer.copyToChannel(samples, 0);
      buffers.push(buffer);
      return buffers.length - 1;
    } catch (e) {
      console.info(`Sound not usable: ${e.message}`);
      return -1;
    }
  }

  // Starts a sound and returns at once; any number may sound together.
  function play(index) {
    if (!audio || audio.state !== 'running' || !buffers[index]) return;
    ++played;
    const source = audio.createBufferSource();
    source.buffer = buffers[index];
    source.connect(audio.destination);
    source.start();
  }

  return {
    open, add, play,
    state: () => (audio ? audio.state : 'none'),
    suspend: () => audio.suspend(),
    played: () => played,
  };
}
