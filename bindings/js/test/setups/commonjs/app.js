// A page's script in a CommonJS project, bundled by esbuild: written with import, as the
// package's README shows.
import { generateOne, validate } from 'nadrevo';

const number = generateOne({ kind: 'national', region: 'B', sex: 'male', seed: 1000000000 });
const text = `${number} ${validate(number).valid ? 'valid' : 'invalid'}`;
if (typeof document === 'object') document.body.textContent = text;
else console.log(text);
