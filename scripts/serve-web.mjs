// Serves the browser build's folder on 127.0.0.1 with the types browsers need (WebAssembly streams only
// as application/wasm) and gzip, as a web host would. Used by scripts/play --web and the browser test.
// Usage: node scripts/serve-web.mjs FOLDER [PORT]
import { createReadStream, readdirSync, readFileSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize } from 'node:path';
import { pathToFileURL } from 'node:url';
import { promisify } from 'node:util';
import { gzip, gzipSync } from 'node:zlib';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
};

// Each file is compressed once and kept, as a host would keep the compressed copies.
const compressed = new Map();
const keyOf = (file, stat) => file + ':' + stat.mtimeMs;
function gzipped(file, stat) {
  const key = keyOf(file, stat);
  if (!compressed.has(key)) compressed.set(key, gzipSync(readFileSync(file), { level: 9 }));
  return compressed.get(key);
}

// The page's own files are compressed before the first request, side by side, as a host has its copies
// ready: a first visit would otherwise wait the half second the packed content takes.
async function compressSite(folder) {
  const files = readdirSync(folder).filter((name) => types[extname(name)]).map((name) => join(folder, name));
  await Promise.all(files.map(async (file) => {
    const stat = statSync(file);
    if (!stat.isFile() || compressed.has(keyOf(file, stat))) return;
    compressed.set(keyOf(file, stat), await promisify(gzip)(readFileSync(file), { level: 9 }));
  }));
}

// Starts serving `folder`; resolves to the server once its files are compressed and it listens (port
// 0: any free one).
export async function serve(folder, port = 0) {
  folder = normalize(folder);
  await compressSite(folder);
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://host').pathname);
    const file = join(folder, normalize(path === '/' ? '/sticker-room.html' : path));
    let stat = null;
    try {
      stat = statSync(file);
    } catch {
      stat = null;
    }
    if (!file.startsWith(folder) || !stat || !stat.isFile()) {
      response.writeHead(404, { 'content-type': 'text/plain' }).end('not found: ' + path);
      return;
    }
    const headers = { 'content-type': types[extname(file)] || 'application/octet-stream', 'cache-control': 'no-cache' };
    if (/\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
      const body = gzipped(file, stat);
      response.writeHead(200, { ...headers, 'content-encoding': 'gzip', 'content-length': body.length });
      response.end(body);
    } else {
      response.writeHead(200, { ...headers, 'content-length': stat.size });
      createReadStream(file).pipe(response);
    }
  });
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve(server)));
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const folder = process.argv[2];
  const port = Number(process.argv[3] || 8080);
  if (!folder) {
    console.error('usage: node scripts/serve-web.mjs FOLDER [PORT]');
    process.exit(2);
  }
  const server = await serve(folder, port);
  console.log(`Serving ${folder} at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops)`);
}
