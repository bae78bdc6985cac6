// A CommonJS user of the package, whose require is typed by the package's .d.cts.
import nadrevo = require('nadrevo');

const number: string = nadrevo.generateOne({ kind: 'national', seed: 1 });
const checked: nadrevo.Validation = nadrevo.validate(number);
export = checked.valid ? checked.kind : checked.reason;
