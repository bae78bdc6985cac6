// The Linux nadrevo-cli, which the page is held against: in Chinese, as the page opens, unless
// the arguments choose.
import { spawnSync } from 'node:child_process';
import { cli } from './browser.mjs';

// The page speaks Chinese unless asked otherwise: its messages are the CLI's in Chinese.
export function runCli(args, input = '', encoding = 'utf8') {
    const run = spawnSync(cli, ['--lang', 'zh-TW', ...args], {
        input,
        encoding,
        maxBuffer: 64 << 20,
    });
    if (run.error) throw run.error;
    return run;
}

export function cliOutput(args, input) {
    return runCli(args, input).stdout;
}

export function cliBytes(args) {
    return runCli(args, '', 'buffer').stdout;
}
