// The Linux nadrevo-cli that the package is held against, named by NADREVO_CLI.
import { spawnSync } from 'node:child_process';

// Its output, error stream and status for the arguments, with input on standard input.
export function runCli(args, input = '') {
    const cli = process.env.NADREVO_CLI;
    if (!cli) throw new Error('NADREVO_CLI names no nadrevo-cli (./web.sh test sets it)');
    const run = spawnSync(cli, args, { input, encoding: 'utf8', maxBuffer: 1 << 30 });
    if (run.error) throw run.error;
    return { out: run.stdout, err: run.stderr, status: run.status };
}

// The command-line form of the package's generate options.
export function cliArguments(options) {
    return Object.entries(options).flatMap(([name, value]) =>
        value === true ? [`--${name}`] : [`--${name}`, String(value)],
    );
}

// The records of JSON lines.
export function jsonLines(text) {
    return text
        .split('\n')
        .filter(Boolean)
        .map((line) => JSON.parse(line));
}
