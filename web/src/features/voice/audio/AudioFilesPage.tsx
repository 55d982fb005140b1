import { useCallback, useEffect, useState } from "react";
import { toast } from "sonner";
import { Download, Pause, Play, Trash2, Upload } from "lucide-react";
import { GenericListView, type ListQuery } from "@/components/data/GenericListView";
import { GenericTableView } from "@/components/data/GenericTableView";
import type { TableColumn, TableQuery } from "@/components/data/tableTypes";
import { useIsNarrow } from "@/components/layout/AvailableWidthProvider";
import { apiUrl } from "@/lib/api/apiUrl";
import { recordingApi } from "../recordingApi";
import { voiceApi } from "../voiceApi";
import type { AudioFileRecord } from "./audioTypes";
import { useRecordingPlayer } from "../player/useRecordingPlayer";
import { ConfirmDeleteDialog } from "../shared/ConfirmDeleteDialog";
import { failureMessage, localDateTime } from "../shared/formats";
import { saveBlob } from "@/lib/saveFile";
import { ListCard } from "../shared/ListCard";
import { ResponsiveScreen } from "../shared/ResponsiveScreen";
import { useDeletion } from "../shared/useDeletion";
import { IconAction, RowActions } from "../shared/RowActions";
import { ScreenAction } from "../shared/ScreenAction";
import { audioListPage, sipStreamUrl, sizeText } from "./audioList";
import { SipStreamAddress } from "./SipStreamAddress";
import { UploadAudioDialog } from "./UploadAudioDialog";

const fileKey = (file: AudioFileRecord) => `audio-${file.id}`;

export function AudioFilesPage() {
  const narrow = useIsNarrow(900);
  const [refresh, setRefresh] = useState(0);
  const [listPage, setListPage] = useState(1);
  const [sipBase, setSipBase] = useState("");
  const [uploadOpen, setUploadOpen] = useState(false);
  const [selected, setSelected] = useState<AudioFileRecord["id"] | undefined>();
  const player = useRecordingPlayer();
  const deletion = useDeletion(
    "Audio file",
    (file: AudioFileRecord) => voiceApi.deleteAudioFile(file.id),
    () => setRefresh((count) => count + 1),
  );
  const { toggle } = player;

  useEffect(() => {
    voiceApi
      .getSipAudioBaseUrl()
      .then((base) => setSipBase(base ?? ""))
      .catch(() => setSipBase(""));
  }, []);

  const fetchTable = useCallback(
    async (query: TableQuery) =>
      audioListPage(await voiceApi.getAudioFiles(), {
        search: String(query.name ?? ""),
        createdOn: query.created ? String(query.created) : undefined,
        sortBy: query.sort_by,
        sortOrder: query.sort_order,
        page: query.page,
        pageSize: query.page_size,
      }),
    [],
  );
  const fetchList = useCallback(
    async ({ page, pageSize }: ListQuery) => audioListPage(await voiceApi.getAudioFiles(), { page, pageSize }),
    [],
  );

  const playing = (file: AudioFileRecord) => player.state.key === fileKey(file) && (player.state.playing || player.state.loading);
  const play = useCallback(
    (file: AudioFileRecord) => void toggle(fileKey(file), (signal) => recordingApi.audioFileStream(file.id, signal)),
    [toggle],
  );
  const download = async (file: AudioFileRecord) => {
    try {
      saveBlob(await recordingApi.audioFileStream(file.id), file.original_filename || `${file.name ?? file.id}`);
    } catch (error) {
      toast.error(`Failed to download audio file: ${failureMessage(error)}`);
    }
  };

  const actions = (file: AudioFileRecord) => (
    <RowActions>
      <IconAction label={playing(file) ? "Pause" : "Play"} onClick={() => play(file)}>
        {playing(file) ? <Pause aria-hidden /> : <Play aria-hidden />}
      </IconAction>
      <IconAction label="Download" onClick={() => void download(file)}>
        <Download aria-hidden />
      </IconAction>
      <IconAction
        label="Delete"
        onClick={() => {
          setSelected(file.id);
          deletion.mark(file);
        }}
      >
        <Trash2 aria-hidden />
      </IconAction>
    </RowActions>
  );
  const stream = (file: AudioFileRecord) => <SipStreamAddress address={sipStreamUrl(sipBase, apiUrl, file)} />;

  const columns: TableColumn<AudioFileRecord>[] = [
    { key: "name", header: "Name", width: "14%", sortable: true, filterable: true },
    { key: "original_filename", header: "Original Filename", width: "16%", sortable: true },
    { key: "file_size", header: "Size", width: "7%", sortable: true, render: (file) => sizeText(file.file_size) },
    { key: "content_type", header: "Type", width: "8%", sortable: true },
    {
      key: "created",
      header: "Created",
      width: "14%",
      sortable: true,
      filterable: true,
      filterType: "date",
      render: (file) => localDateTime(file.created),
    },
    { key: "sip", header: "SIP Stream URL", width: "28%", render: stream },
    { key: "actions", header: "Actions", width: "13%", render: actions },
  ];

  return (
    <ResponsiveScreen
      narrow={narrow}
      title="Audio Files"
      action={<ScreenAction icon={Upload} text="Upload" onClick={() => setUploadOpen(true)} />}
      list={
        <GenericListView
          refreshTrigger={refresh}
          fetchItems={fetchList}
          keyField="id"
          currentPage={listPage}
          onPageChange={setListPage}
          selectedItemId={selected}
          title="Audio Files"
          renderItem={(file) => (
            <ListCard name={file.name} actions={actions(file)}>
              <p>{file.original_filename}</p>
              <p className="text-muted-foreground">
                {sizeText(file.file_size)} • {file.content_type}
              </p>
              {stream(file)}
              <p className="text-muted-foreground">Created: {localDateTime(file.created)}</p>
            </ListCard>
          )}
        />
      }
      table={
        <GenericTableView
          title="Audio Files"
          columns={columns}
          fetchItems={fetchTable}
          keyField="id"
          defaultSortKey="created"
          defaultSortOrder="desc"
          refreshTrigger={refresh}
          selectedItemId={selected}
          onItemSelect={play}
          headerActionsPosition="right"
          headerActions={<ScreenAction icon={Upload} text="Upload Audio File" onClick={() => setUploadOpen(true)} />}
        />
      }
    >
      <UploadAudioDialog open={uploadOpen} onClose={() => setUploadOpen(false)} onUploaded={() => setRefresh((count) => count + 1)} />
      <ConfirmDeleteDialog {...deletion.dialog}>
        {`This will permanently delete the audio file "${deletion.deleting?.name ?? ""}". This action cannot be undone.\nOriginal filename: ${deletion.deleting?.original_filename ?? ""}`}
      </ConfirmDeleteDialog>
    </ResponsiveScreen>
  );
}
